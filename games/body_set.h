#pragma once
// TEp_BodySet: the body and face choice window (global Ep_BodySet, made by
// the start-up loader).
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests and its body choices; it keeps the
// mode and the value.
class TEp_BodySet : public TPx_Form {
 public:
  uint8_t Mode = 0;
  uint8_t Value = 0;
  // Mode 1 offers the body choices 16..21, mode 2 the choices 21..26 with
  // the value; the choices are not built yet, so the window keeps the mode
  // and the value and shows itself.
  void ShowWithMode(uint8_t mode, uint8_t value) {
    Mode = mode;
    Value = value;
    Show();
  }
};

extern TEp_BodySet* Ep_BodySet;
