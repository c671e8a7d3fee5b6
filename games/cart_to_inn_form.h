#pragma once
// TLv_CartToInnForm: cart-to-inn window (global Lv_CartToInnForm, made by the start-up loader).
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TLv_CartToInnForm : public TPx_Form {
 public:
  // The slots chosen (requests 15/13 to 15/15).
  uint8_t Slot = 0;
  uint8_t Slot2 = 0;
  // While the cart is away at the inn: when it left, and whether the window waits for it.
  uint32_t StartStamp = 0;
  uint8_t Waiting = 0;
  // The cart leaves now; the window no longer waits.
  void StartTimer();
  void ClearWaiting() { Waiting = 0; }
};

extern TLv_CartToInnForm* Lv_CartToInnForm;
