/*
 * Moves an amount between the banked and the carried money by asking the server; the player's
 * amounts are not changed here. The left half holds the banked money and the withdraw editor, the
 * right half the carried money and the deposit editor. Typed text passes through ParseAmount into
 * RequestAmount before a message goes out. Draw shows texts stored by UpdateAmounts, so that
 * method has to run again after either amount changes.
 */
#include "items/money_account_form.h"

#include <algorithm>
#include <cstdio>

#include "core/frame_globals.h"
#include "core/protocol.h"
#include "items/npc_service.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

TMoneyAccountForm* MoneyAccountForm = nullptr;

namespace {
constexpr int32_t MoneyBankWidth = 385, MoneyBankHeight = 210;
constexpr uint16_t MoneyBankPlainColour = 2113;

// Pads to seven places, as many as AmountLimit has, so 1234 gets three spaces in front. The
// longest int32_t takes 11 characters and a terminator, which fits.
std::string MoneyBankAmount(int32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "%7d", value);
  return text;
}
}  // namespace

TMoneyAccountForm::TMoneyAccountForm() {
  Name = "MoneyAccountForm";
  Setup("Form_Bank_Money", (ScreenWidth - MoneyBankWidth) / 2, (ScreenHeight - MoneyBankHeight) / 2,
        MoneyBankWidth, MoneyBankHeight);
  PixelHitTest = false;
  EscCloses = false;
  Visible = false;
  WithdrawEditor = MakeAmountEditor(this, 52, 100, 90, 25, 7);
  WithdrawUp = MakeUnfocusedButton(this, "arrow_up1", 39, 101, 9, 10);
  WithdrawUp->OnLeftUp = [this] { AmountUp(*WithdrawEditor); };
  WithdrawDown = MakeUnfocusedButton(this, "arrow_dw1", 39, 115, 9, 10);
  WithdrawDown->OnLeftUp = [this] { AmountDown(*WithdrawEditor); };
  WithdrawButton = MakeUnfocusedButton(this, "btn_Bank_Gold_R", 177, 102, 27, 22);
  WithdrawButton->SetHint(cp874("รับไป"));
  WithdrawButton->OnLeftUp = [this] { Withdraw(); };
  DepositButton = MakeUnfocusedButton(this, "btn_Bank_Gold_L", 177, 67, 27, 22);
  DepositButton->SetHint(cp874("ฝากเข้า"));
  DepositButton->OnLeftUp = [this] { Deposit(); };
  DepositEditor = MakeAmountEditor(this, 251, 100, 90, 25, 7);
  DepositUp = MakeUnfocusedButton(this, "arrow_up1", 239, 100, 9, 10);
  DepositUp->OnLeftUp = [this] { AmountUp(*DepositEditor); };
  DepositDown = MakeUnfocusedButton(this, "arrow_dw1", 239, 114, 9, 10);
  DepositDown->OnLeftUp = [this] { AmountDown(*DepositEditor); };
  CloseButton = MakeUnfocusedButton(this, "btn_Close", Width - 70, Height - 25, 70, 25, true);
  CloseButton->SetHint("[ESC]");
  CloseButton->OnLeftUp = [this] { CloseClick(); };
  CloseSmall = MakeUnfocusedButton(this, "btn_close_s", 362, 5, 17, 17, true);
  CloseSmall->OnLeftUp = [this] { CloseClick(); };
  UpdateAmounts();
}

void TMoneyAccountForm::UpdateAmounts() {
  BankText = MoneyBankAmount(Player ? Player->BankMoney : 0);
  MoneyText = MoneyBankAmount(Player ? Player->Money : 0);
}

// DigitsValue gives -1 for unusable text; that becomes 0 here, just like a typed 0, so callers
// need the one test amount >= 1. The limit also keeps the cast from losing digits.
int32_t TMoneyAccountForm::ParseAmount(const std::string& text) {
  const int64_t n = DigitsValue(text, AmountLimit);
  return n >= 1 ? int32_t(n) : 0;
}

// Unusable text counts as 0 and steps to 1, while 9999999 stays as it is.
void TMoneyAccountForm::AmountUp(TPx_Editor& editor) {
  editor.SetText(std::to_string(std::min(ParseAmount(editor.Text) + 1, AmountLimit)));
}

void TMoneyAccountForm::AmountDown(TPx_Editor& editor) {
  const int32_t n = ParseAmount(editor.Text);
  editor.SetText(std::to_string(std::max(n - 1, 0)));
}

void TMoneyAccountForm::Withdraw() {
  if (!Player || Player->Money >= AmountLimit) return;
  // Stored before the check, so a refused click changes it as well: 500 typed with 300 banked
  // leaves 500 here and sends nothing.
  RequestAmount = ParseAmount(WithdrawEditor->Text);
  if (RequestAmount >= 1 && RequestAmount <= Player->BankMoney && FConnect) FConnect->Send(29, 1);
}

// The mirror of Withdraw: the bank must be below the limit and the carried money must cover the
// amount.
void TMoneyAccountForm::Deposit() {
  if (!Player || Player->BankMoney >= AmountLimit) return;
  RequestAmount = ParseAmount(DepositEditor->Text);
  if (RequestAmount >= 1 && RequestAmount <= Player->Money && FConnect) FConnect->Send(29, 2);
}

void TMoneyAccountForm::CloseClick() {
  Hide();
  EndNpcService();
  if (FConnect) FConnect->Send(30, 8);
}

// Resetting the editors here, not in CloseClick, means an old amount is gone however the window
// was hidden.
void TMoneyAccountForm::Hide() {
  TPx_FixedForm::Hide();
  WithdrawEditor->SetText("0");
  DepositEditor->SetText("0");
}

void TMoneyAccountForm::Draw() {
  TPx_FixedForm::Draw();
  if (!TextRenderer) return;
  const TPoint at = GetScreenPos();
  const int32_t style = TextColor == MoneyBankPlainColour ? 0 : 2;
  TPoint end;
  TextRenderer->TextOut(at.X + 80, at.Y + 70, style, TextColor, 0, 100, 16, BankText, nullptr, 0,
                        end);
  TextRenderer->TextOut(at.X + 280, at.Y + 70, style, TextColor, 0, 100, 16, MoneyText, nullptr, 0,
                        end);
}
