#pragma once
// TWaterWarInnAskForm: the question whether to pay for restoring a ship's
// marines or gunpowder (global WaterWarInnAskForm, made by the start-up
// loader).
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests; it keeps what is asked.
class TWaterWarInnAskForm : public TPx_Form {
 public:
  uint8_t Kind = 0;
  int32_t Value = 0;
  // Stores what is asked about and shows the question.
  void Ask(uint8_t kind, int32_t value) {
    Kind = kind;
    Value = value;
    Show();
  }
};

extern TWaterWarInnAskForm* WaterWarInnAskForm;
