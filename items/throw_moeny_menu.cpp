#include "items/throw_moeny_menu.h"

#include "core/protocol.h"
#include "games/sport_manage.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

THx_ThrowMoenyMenu* Hx_ThrowMoenyMenu = nullptr;

namespace {
constexpr uint32_t ThrowMoneyLeast = 10;
// An amount counts from 1 to 9,999,999, as in every money editor; beyond it counts as none.
constexpr int64_t ThrowMoneyMost = 9999999;

// The editor's digits as a number; 0 for a text that is none or does not fit 32 bits.
uint32_t ThrowMoneyNumber(const std::string& text) {
  if (text.empty() || text.size() > 10) return 0;
  uint64_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + uint64_t(c - '0');
  }
  return n > UINT32_MAX ? 0 : uint32_t(n);
}
}  // namespace

THx_ThrowMoenyMenu::THx_ThrowMoenyMenu() {
  Name = "ThrowMoenyMenu";
  SetupStrip(*this, "Form_ThrowMoney", 540, 1, 200, 90);
  SetMargins(64, 38, 44, 14);
  Visible = false;
  AmountEditor = new TPx_Editor(this);
  AmountEditor->Setup("", 107, 16, 76, 24);
  AmountEditor->InputKind = 1;
  AmountEditor->Alignment = 2;
  AmountEditor->TextColor = 0xFFFF;
  AmountEditor->TextBackColor = 0;
  OkButton = MakeUnfocusedButton(this, "Btn_Ok", 25, 46, 70, 25);
  OkButton->OnLeftUp = [this] { OkClick(); };
  CancelButton = MakeUnfocusedButton(this, "btn_Cancel", 105, 46, 70, 25);
  CancelButton->OnLeftUp = [this] { Hide(); };
  UpArrow = MakeUnfocusedButton(this, "Arrow_up1", 94, 17, 9, 10);
  UpArrow->OnLeftUp = [this] { UpClick(); };
  DownArrow = MakeUnfocusedButton(this, "Arrow_dw1", 94, 30, 9, 10);
  DownArrow->OnLeftUp = [this] { DownClick(); };
}

void THx_ThrowMoenyMenu::Show() {
  TPx_Form::Show();
  AmountEditor->SetText("10");
}

void THx_ThrowMoenyMenu::UpClick() {
  if (AmountEditor->Text.empty()) AmountEditor->SetText("0");
  const uint32_t n = ThrowMoneyNumber(AmountEditor->Text);
  // The amount is a 32-bit number on the wire: the arrow stops at its top.
  if (n < UINT32_MAX) AmountEditor->SetText(std::to_string(n + 1));
}

void THx_ThrowMoenyMenu::DownClick() {
  if (AmountEditor->Text.empty()) AmountEditor->SetText("0");
  const uint32_t n = ThrowMoneyNumber(AmountEditor->Text);
  if (n > ThrowMoneyLeast) AmountEditor->SetText(std::to_string(n - 1));
}

void THx_ThrowMoenyMenu::OkClick() {
  auto refuse = [](const char* utf8) {
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(utf8), 1200);
  };
  if (SportManage && SportManage->Kind != 0) return refuse("ขณะนี้งดใช้ Function นี้");
  const int64_t typed = DigitsValue(AmountEditor->Text, ThrowMoneyMost);
  const uint32_t amount = typed >= 1 ? uint32_t(typed) : 0;
  if (amount == 0) {
    AmountEditor->SetText("0");
    return;
  }
  if (!Player || int64_t(amount) > int64_t(Player->Money)) return refuse("เงินทองบนตัวไม่พอ");
  if (Player->MapNo == NoAbilityMapNo) return refuse("สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว");
  if (amount < ThrowMoneyLeast) return;
  Amount = amount;
  if (FConnect) FConnect->Send(23, 16);
}
