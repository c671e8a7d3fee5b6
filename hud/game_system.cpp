/*
 * Builds the system pop-up and gives its buttons their actions, which begin by hiding the pop-up
 * itself. Other windows and the main form are reached through their globals, tested for null
 * first, so this window does not depend on them being there.
 */
#include "hud/game_system.h"

#include "core/frame_globals.h"
#include "core/main_window.h"
#include "hud/game_fight.h"
#include "hud/game_popup_menu.h"
#include "hud/menu_actions.h"
#include "ui/window_parts.h"

TQe_GameSystem* Qe_GameSystem = nullptr;

namespace {
constexpr int32_t SystemWidth = 177, SystemHeight = 160, SystemButtonW = 64, SystemButtonH = 28;
}

TQe_GameSystem::TQe_GameSystem() {
  SetupMenuPopup(*this, "Qe_GameSystem", SystemWidth, SystemHeight);
  const auto button = [this](const char* caption, int32_t left, int32_t top,
                             std::function<void()> click) {
    return ModuleButton(*this, caption, left, top, SystemButtonW, SystemButtonH, 70, 25,
                        std::move(click));
  };
  Buttons[0] = button("音量", 20, 40, [this] { Hide(); });
  Buttons[1] = button("登出", 20, 70, [this] {
    Hide();
    if (Qe_GameFight) Qe_GameFight->Hide();
    if (Qe_GamePopupMenu) Qe_GamePopupMenu->Hide();
  });
  Buttons[2] = button("離開", 90, 70, [this] {
    Hide();
    if (Form1) Form1->Close();
  });
  // Whole-number division puts it at (177 - 64) / 2 = 56 from the left; its top is 160 - 28 - 15 =
  // 117.
  Buttons[3] = button("關閉", (SystemWidth - SystemButtonW) / 2, SystemHeight - SystemButtonH - 15,
                      [this] { CloseClick(); });
}
