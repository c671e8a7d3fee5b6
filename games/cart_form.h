#pragma once
// TLv_CartForm: horse-cart window (global Lv_CartForm, made by the start-up loader).
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TLv_CartForm : public TPx_Form {
 public:
  // The slots chosen (requests 15/10 to 15/12).
  uint8_t Slot = 0;
  uint8_t Slot2 = 0;
};

extern TLv_CartForm* Lv_CartForm;
