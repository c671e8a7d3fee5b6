/*
 * Shows the carried money and puts a set of refusal checks in front of the trade, shop, stall and
 * slot functions. A click handler runs its checks in order and stops at the first that refuses, so
 * the player sees one message for one click. What passes then opens another window, sends a
 * request to the server or, for the two trades, changes what the next click in the world does. The
 * checks only read the player, the scene rules and the server number.
 */
#include "items/money_menu.h"

#include "core/cross_server.h"
#include "core/main_window.h"
#include "core/mouse_records.h"
#include "core/protocol.h"
#include "games/slot_form.h"
#include "items/scene_set_table.h"
#include "items/throw_moeny_menu.h"
#include "items/vender_menu.h"
#include "media/text_system.h"
#include "platform/codepage.h"
#include "ui/button.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

THx_MoneyMenu* Hx_MoneyMenu = nullptr;

namespace {
// Bits of the scene rules' byte A that forbid the money window's trades and the stall.
constexpr uint8_t MoneyNoSafeTrade = 0x10, MoneyNoGeneralTrade = 0x20, MoneyNoStall = 0x40;

// True, with the text on the message panel, when the check refuses.
bool MoneyRefused(bool refused, const char* utf8, int32_t ms = 1200) {
  // The texts are UTF-8 in the source and go through cp874 for the panel. A missing panel drops
  // the message but not the refusal, since the condition itself is returned.
  if (refused && Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874(utf8), ms);
  return refused;
}

// Without a player this does not refuse, so callers that go on to use Player must test it
// themselves.
bool MoneyUnavailableHere() {
  return MoneyRefused(Player && Player->MapNo == NoAbilityMapNo,
                      "สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว");
}

// A missing player or scene table counts as "not forbidden"; the bit is one of the three constants
// above, looked up for the player's present map.
bool MoneySceneForbids(uint8_t bit) {
  return Player && FSceneSet && FSceneSet->IsActionBlocked(Player->MapNo, bit);
}

bool MoneyOnCrossServer() {
  return IsCrossServerNumber(ServerNo);
}

bool MoneyInFight() {
  return Player && Player->FightState != 0;
}

// The next click on a player asks that player for a trade of the mode's kind.
void MoneyPickPartner(uint8_t mode) {
  if (Form1) Form1->SetupMouse(mode);
  if (MouseInfo) MouseInfo->SetWorldCursor(2);
}
}  // namespace

THx_MoneyMenu::THx_MoneyMenu() {
  Name = "MoneyMenu";
  SetupStrip(*this, "Form_Money", 0, 180, 228, 230);
  SetMargins(64, 80, 44, 44);
  SetHint(cp874("ตำลึง [Ctrl+G]"));
  Visible = false;
  CloseSmall = MakeUnfocusedButton(this, "btn_close_s", Width - 24, 5, 17, 17);
  CloseSmall->OnLeftUp = [this] { Hide(); };
  ThrowButton = MakeUnfocusedButton(this, "btn_ThrowMoney", 22, 90, 70, 25);
  ThrowButton->OnLeftUp = [this] { ThrowClick(); };
  TradeGeneralsButton = MakeUnfocusedButton(this, "Btn_TradeNpc", 136, 90, 70, 25);
  TradeGeneralsButton->OnLeftUp = [this] { TradeGeneralsClick(); };
  TradeThingsButton = MakeUnfocusedButton(this, "btn_TradeThing", 22, 125, 70, 25);
  TradeThingsButton->OnLeftUp = [this] { TradeThingsClick(); };
  StallButton = MakeUnfocusedButton(this, "btn_Stall", 136, 125, 70, 25);
  StallButton->Visible = false;
  StallButton->OnLeftUp = [this] { OpenStall(); };
  PointShopButton = MakeUnfocusedButton(this, "btn_GS", 22, 160, 70, 25);
  PointShopButton->OnLeftUp = [this] { PointShopClick(); };
  SlotButton = MakeUnfocusedButton(this, "btn_Slot", 136, 160, 70, 25);
  SlotButton->OnLeftUp = [this] { SlotClick(); };
  CloseButton = MakeUnfocusedButton(this, "Btn_Close", 79, 188, 70, 25);
  CloseButton->SetHint("[ESC]");
  CloseButton->OnLeftUp = [this] { Hide(); };
}

// In map mode 2 the window stays closed and the panel says why; the base Show is not reached.
void THx_MoneyMenu::Show() {
  if (Player && Player->MapMode == 2) {
    if (Px_MsgPanel) Px_MsgPanel->ShowMessage(cp874("ความสามารถนี้ขณะรบทางน้ำใช้ไม่ได้"), 1200);
    return;
  }
  TPx_Form::Show();
}

void THx_MoneyMenu::Draw() {
  TPx_Form::Draw();
  if (!TextRenderer || !Player) return;
  // The money ends 180 pixels from the window's left edge, at 8 pixels a character.
  const std::string money = std::to_string(uint32_t(Player->Money));
  // For 12345 the text takes 5 * 8 = 40 pixels and so starts at 140.
  const TPoint at = GetScreenPos();
  TPoint end;
  TextRenderer->TextOut(at.X + 180 - 8 * int32_t(money.size()), at.Y + 53, 0, TextColor, 0, 200, 12,
                        money, nullptr, 0, end);
}

void THx_MoneyMenu::ThrowClick() {
  if (MoneyUnavailableHere()) return;
  ToggleWindow(Hx_ThrowMoenyMenu);
}

// The cross-server and the scene check give the same text, as the player meets the same ban in
// both cases. Mode 10 asks for a trade of generals, mode 9 in TradeThingsClick for one of things.
void THx_MoneyMenu::TradeGeneralsClick() {
  if (MoneyUnavailableHere()) return;
  if (MoneyRefused(MoneyOnCrossServer(), "สถานที่นี้ห้ามซื้อขายขุนพล")) return;
  if (MoneyRefused(MoneySceneForbids(MoneyNoGeneralTrade), "สถานที่นี้ห้ามซื้อขายขุนพล")) return;
  MoneyPickPartner(10);
}

void THx_MoneyMenu::TradeThingsClick() {
  if (MoneyUnavailableHere()) return;
  if (MoneyRefused(MoneyOnCrossServer(), "สถานที่นี้ห้ามซื้อขายแบบปลอดภัย")) return;
  if (MoneyRefused(MoneySceneForbids(MoneyNoSafeTrade), "สถานที่นี้ห้ามซื้อขายแบบปลอดภัย")) return;
  MoneyPickPartner(9);
}

void THx_MoneyMenu::OpenStall() {
  // The test for Player is needed because MoneyUnavailableHere lets a missing player through and
  // the lines below read its fields.
  if (MoneyUnavailableHere() || !Player) return;
  if (MoneyRefused(Player->RidingMount != 0, "เวลาขี่ม้าไม่สามารถตั้งแผง!ในเวลาขี่ม้าไม่สามารถตั้งแผง", 1500))
    return;
  if (MoneyRefused(Player->DemonForm != 0, "กำลังใช้ปาโต้มาร")) return;
  if (MoneyRefused(MoneySceneForbids(MoneyNoStall), "ไม่สามารถตั้งแผงที่นี่")) return;
  if (Hx_VenderMenu) Hx_VenderMenu->Toggle();
}

// Opens nothing itself: when the checks pass, the one effect is the 66/3 request.
void THx_MoneyMenu::PointShopClick() {
  if (MoneyUnavailableHere()) return;
  if (MoneyRefused(MoneyInFight(), "ในระหว่างการต่อสู้ไม่สามารถซื้อไอเท็มจำลอง")) return;
  if (MoneyRefused(MoneyOnCrossServer(), "ใน Server ไร้เขตไม่สามารถใช้ความสามารถนี้")) return;
  if (FConnect) FConnect->Send(66, 3);
}

// The map is not checked here, unlike in the other button handlers. The slot window is shown first
// and the server is told afterwards, without waiting for an answer.
void THx_MoneyMenu::SlotClick() {
  if (MoneyRefused(MoneyInFight(), "ระหว่างต่อสู้เปิดวงล้อแห่งโชคไม่ได้", 2000)) return;
  if (MoneyRefused(MoneyOnCrossServer(), "Server นี้ใช้วงล้อแห่งโชคไม่ได้", 2000)) return;
  if (Nz_Slotform) Nz_Slotform->Show();
  if (FConnect) FConnect->Send(72, 5);
}
