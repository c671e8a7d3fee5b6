#pragma once
// TMoneyAccountForm: the money bank window (global MoneyAccountForm, made by
// the start-up loader). The player types an amount beside the carried or the
// banked money and presses that side's arrow; the window checks it against
// both amounts and asks the server (29/1 withdraw, 29/2 deposit). The
// server's answers change the banked money, and the two amount texts follow
// every change of either amount.
#include <cstdint>
#include <string>

#include "ui/form.h"

class TPx_Editor;
class TPx_FixedButton;

class TMoneyAccountForm : public TPx_FixedForm {
 public:
  TMoneyAccountForm();

  static constexpr int32_t AmountLimit = 9999999;

  TPx_Editor* WithdrawEditor = nullptr;
  TPx_Editor* DepositEditor = nullptr;
  TPx_FixedButton* WithdrawButton = nullptr;
  TPx_FixedButton* DepositButton = nullptr;
  TPx_FixedButton* WithdrawUp = nullptr;
  TPx_FixedButton* WithdrawDown = nullptr;
  TPx_FixedButton* DepositUp = nullptr;
  TPx_FixedButton* DepositDown = nullptr;
  TPx_FixedButton* CloseButton = nullptr;
  TPx_FixedButton* CloseSmall = nullptr;
  // Two markers of a waiting request; the server clears them (29/7, 29/8).
  uint8_t Marker1 = 0;
  uint8_t Marker2 = 0;
  int32_t RequestAmount = 0;  // what the last 29/1 or 29/2 carried
  std::string BankText;       // the banked money, "%7d"
  std::string MoneyText;      // the money carried, "%7d"

  // The amount texts from the player's banked and carried money.
  void UpdateAmounts();
  // The whole text as an amount 1..AmountLimit, else 0.
  static int32_t ParseAmount(const std::string& text);
  static void AmountUp(TPx_Editor& editor);
  static void AmountDown(TPx_Editor& editor);
  void Withdraw();
  void Deposit();
  // Both close buttons: the window hides, the service ends and the server is told (30/8).
  void CloseClick();

  void Hide() override;
  void Draw() override;
};

extern TMoneyAccountForm* MoneyAccountForm;
