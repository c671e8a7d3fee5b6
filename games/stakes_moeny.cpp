// The stake dialog: OK refuses a stake outside 100..10000 or above the carried money with its
// text and closes; only an empty or non-numeric amount keeps it open, showing 0.
#include "games/stakes_moeny.h"

#include <cstdint>
#include <string>

#include "games/sbd_manager.h"
#include "items/npc_service.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/editor.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

TStakesMoeny* StakesMoeny = nullptr;

namespace {
constexpr int32_t StakesLeast = 100, StakesMost = 10000;

void StakesSay(const std::string& text) {
  if (Px_MsgPanel) Px_MsgPanel->ShowMessage(text, 1200);
}
}  // namespace

TStakesMoeny::TStakesMoeny() {
  Name = "StakesMoeny";
  SetupStrip(*this, "Form_ThrowMoney", 300, 400, 200, 90);
  Visible = false;
  OkButton->OnLeftUp = [this] { OnStakeOk(); };
}

// The amount is written after the base Show, so each opening starts at 100 whatever the field held
// before.
void TStakesMoeny::Show() {
  THx_ThrowMoenyMenu::Show();
  AmountEditor->SetText(std::to_string(StakesLeast));
}

void TStakesMoeny::OnStakeOk() {
  const int32_t money = Player ? Player->Money : 0;
  // With less than 100 carried, or no player, OK does nothing and the dialog stays open.
  if (money < StakesLeast) return;
  const int64_t typed = DigitsValue(AmountEditor->Text, INT32_MAX);
  // A negative result counts as 0 and so takes the same path as a typed 0.
  const int64_t v = typed < 0 ? 0 : typed;
  if (v == 0) {
    AmountEditor->SetText("0");
    return;
  }
  // The limits are tested before the purse: 20000 typed with 500 carried gets the maximum message,
  // 5000 with 3000 carried the shortage message. Only a stake passing all three tests reaches
  // SBDManager, and by then it is at most 10000, so the cast to int32_t loses nothing.
  if (v < StakesLeast)
    StakesSay(cp874("วงเงินพนันขั้นต่ำคือ") + std::to_string(StakesLeast) + cp874("ทอง"));
  else if (v > StakesMost)
    StakesSay(cp874("วงเงินพนันขั้นสูงคือ") + std::to_string(StakesMost) + cp874("ทอง"));
  else if (v > money)
    StakesSay(cp874("เงินทองบนตัวท่านไม่พอแล้ว!"));
  else if (SBDManager)
    SBDManager->Stake = int32_t(v);
  Hide();
}
