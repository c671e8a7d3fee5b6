/*
 * Puts one confirm box to several uses: each public method picks a question and an OK action, and
 * AskPlain adds the cancel action that hides the box. The OK actions look up Player or
 * Hx_BuyVenderMenu when they run, not when the question opens, so they do nothing if that global
 * is null by then.
 */
#include "games/bee_menu.h"

#include <utility>

#include "items/buy_vender_menu.h"
#include "items/item_table.h"
#include "platform/codepage.h"
#include "world/player/player.h"

THx_BeeMenu* Hx_BeeMenu = nullptr;

void THx_BeeMenu::AskPlain(const std::string& text, TPx_Event ok) {
  Ask(text, false, std::move(ok), [this] { Hide(); });
}

void THx_BeeMenu::AskStopProduction() {
  AskPlain(cp874("ยืนยันหยุดการผลิต?"), [] {
    if (Player) Player->StopWork();
  });
}

void THx_BeeMenu::AskStopBuilding() {
  AskPlain(cp874("ยืนยันหยุดการสร้าง?"), [] {
    if (Player) Player->StopBuilding();
  });
}

void THx_BeeMenu::AskStopFeather() {
  AskPlain(cp874("ยืนยันยุติการผลิตขนนก?"), [] {
    if (Player) Player->StopFeather();
  });
}

void THx_BeeMenu::AskStopGrill() {
  AskPlain(cp874("ต้องการหยุดย่างเนื้อหรือ?"), [] {
    if (Player) Player->StopGrill();
  });
}

void THx_BeeMenu::AskCancelAction() {
  // Only the wording depends on the kind, and without a player it falls to the general question.
  // OK calls StopActivity in all three cases.
  const uint8_t kind = Player ? Player->ActionKind : 0;
  const char* text = kind == 1 ? "ยกเลิกตัดไม้?" : kind == 2 ? "ยกเลิกบดยา?" : "ยกเลิกการกระทำปัจจุบัน?";
  AskPlain(cp874(text), [] {
    if (Player) Player->StopActivity();
  });
}

void THx_BeeMenu::AskCancelAutoWalk() {
  AskPlain(cp874("จะยกเลิกการเดินอัตโนมัติหรือไม่"), [] {
    if (Player) Player->StopAutoWalk();
  });
}

void THx_BeeMenu::AskBuyOne(uint16_t itemId) {
  const std::string name = FItem ? FItem->GetName(itemId) : std::string();
  AskPlain(cp874("ซื้อหรือไม่") + name + cp874("1ชิ้น"), [] {
    if (Hx_BuyVenderMenu) Hx_BuyVenderMenu->SendBuy(1);
  });
}
