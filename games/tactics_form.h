#pragma once
// TTq_TacticsForm: siege tactics window (global Tq_TacticsForm, made by the start-up loader).
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TTq_TacticsForm : public TPx_Form {
 public:
  // The tactic chosen (request 41/3).
  uint8_t Choice = 0;
  // Not built yet: the tactic items; the window takes no item.
  bool CanUse(uint16_t) { return false; }
};

extern TTq_TacticsForm* Tq_TacticsForm;
