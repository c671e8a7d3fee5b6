#pragma once
// TINNAnsForm: the inn keeper's answer window, which plays the rest at an
// inn (made by the start-up loader).
#include <cstdint>

#include "platform/string_list.h"
#include "ui/form.h"

class TINNAnsForm : public TPx_Form {
 public:
  // Set by the server's rest message; the rest sequence runs while they are.
  uint8_t RestStarted = 0;
  uint8_t Resting = 0;
  // The inn keeper's answer.
  TStringList Memo;
  // Not built yet: the rest's own steps. Once per frame this plays the rest, and at its end lets
  // the receive queue go on; with no steps, a rest ends at once.
  void UpdateRest();
};

extern TINNAnsForm* INNAnsForm;
