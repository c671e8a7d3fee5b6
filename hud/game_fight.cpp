/*
 * Builds the fight pop-up and ties its buttons to their actions. The first three hide the pop-up
 * and then hand ArmFightEntry an entry number, a refusal text for party members and a time; the PK
 * button goes on to mark the players near by.
 */
#include "hud/game_fight.h"

#include "core/main_window.h"
#include "hud/menu_actions.h"
#include "ui/ui_handler.h"
#include "ui/window_parts.h"

TQe_GameFight* Qe_GameFight = nullptr;

namespace {
constexpr int32_t FightPopupSide = 140, FightButtonW = 64, FightButtonH = 28;
}

TQe_GameFight::TQe_GameFight() {
  SetupMenuPopup(*this, "Qe_GameFight", FightPopupSide, FightPopupSide);
  const auto button = [this](const char* caption, int32_t left, int32_t top,
                             std::function<void()> click) {
    return ModuleButton(*this, caption, left, top, FightButtonW, FightButtonH, 70, 25,
                        std::move(click));
  };
  Buttons[0] = button("觀戰", 5, 30, [this] {
    Hide();
    ArmFightEntry(3, "สมาชิกกลุ่มไม่สามารถชมการต่อสู้", 1000);
  });
  Buttons[1] = button("參戰", 74, 30, [this] {
    Hide();
    ArmFightEntry(4, "สมาชิกกลุ่มไม่สามารถเข้าร่วมต่อสู้", 1000);
  });
  Buttons[2] = button("PK", 5, 63, [this] {
    Hide();
    ArmFightEntry(1, "สมาชิกกลุ่มไม่สามารถ pk,มีเพียงหัวหน้ากลุ่มสามารถ PK", 2000);
    // Refused or not, the players near by are marked for the pick.
    if (Form1) Form1->MarkNearbyPlayers();
    if (Px_UIHandler) Px_UIHandler->SetAutoFocus(false);
  });
  // Centred at (140 - 64) / 2 = 38 from the left, with 5 pixels left below it: top 140 - 28 - 5 =
  // 107.
  Buttons[3] = button("關閉", (FightPopupSide - FightButtonW) / 2,
                      FightPopupSide - FightButtonH - 5, [this] { CloseClick(); });
}
