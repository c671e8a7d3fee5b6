#pragma once
// TMoneyAccountForm: the money bank window (global MoneyAccountForm, made by
// the start-up loader).
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests; it keeps the two markers.
class TMoneyAccountForm : public TPx_Form {
 public:
  // Two markers that the window's drawing tests; the server clears them.
  uint8_t Marker1 = 0;
  uint8_t Marker2 = 0;
  // Not built yet: the window's two amount texts; the amounts are only kept.
  int32_t ShownBankMoney = 0;
  int32_t ShownMoney = 0;
  void UpdateAmounts(int32_t bankMoney, int32_t money) {
    ShownBankMoney = bankMoney;
    ShownMoney = money;
  }
};

extern TMoneyAccountForm* MoneyAccountForm;
