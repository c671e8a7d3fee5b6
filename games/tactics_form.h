#pragma once
// TTq_TacticsForm: siege tactics window (global Tq_TacticsForm, made by the start-up loader).
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TTq_TacticsForm : public TPx_Form {
 public:
  // The tactic chosen (request 41/3).
  uint8_t Choice = 0;
};

extern TTq_TacticsForm* Tq_TacticsForm;
