/*
 * Builds the six-entry grid and opens the other pop-ups from it. An entry with an action hides
 * this menu first, then shows or hides its own window if that window exists. ToggleAtMouse is the
 * shared way to do so for the friend and system pop-ups; the fight entry toggles in place and the
 * party entry leaves the placing to its window.
 */
#include "hud/game_popup_menu.h"

#include "core/frame_globals.h"
#include "core/input_device.h"
#include "hud/game_fight.h"
#include "hud/game_system.h"
#include "hud/icq_system.h"
#include "hud/menu_actions.h"
#include "hud/system_team.h"
#include "ui/button.h"
#include "ui/ui_handler.h"
#include "ui/window_parts.h"

TQe_GamePopupMenu* Qe_GamePopupMenu = nullptr;

namespace {
constexpr int32_t PopupSide = 100, PopupButtonWidth = 40, PopupButtonHeight = 28;
constexpr int32_t PopupTopMargin = 5, PopupColumns = 2;
}  // namespace

void ToggleAtMouse(TPx_Form& popup) {
  if (popup.Visible) {
    popup.Hide();
    if (Px_UIHandler) Px_UIHandler->SetAutoFocus(false);
  } else {
    // With automatic focus on, the pop-up's place is left alone. Otherwise its top edge goes to
    // the mouse row, so KeepOnScreen below has to pull it back when the mouse is low.
    if (Px_UIHandler && !Px_UIHandler->AutoFocus && Px_HInputDevice) {
      popup.Top = Px_HInputDevice->MouseY;
      popup.Left = Px_HInputDevice->MouseX - popup.Width / 2;
    }
    popup.Show();
  }
  KeepOnScreen(popup);
}

TQe_GamePopupMenu::TQe_GamePopupMenu() {
  Name = "Qe_GamePopupMenu";
  Visible = false;
  Setup("Panel3", (ScreenWidth - PopupSide) / 2, (ScreenHeight - PopupSide) / 2, PopupSide,
        PopupSide, true, 0, 0, 100, 100);
  SetMargins(4, 22, 4, 4);
  Movable = false;
  CanRollUp = false;
  const int32_t inner = PopupSide - PopupTopMargin;
  // Three rows share 95 - 5 = 90 pixels, a step of 30, so the tops are 5, 35 and 65.
  const int32_t rowStep = (inner - PopupTopMargin) / (6 / PopupColumns);
  struct TEntry {
    const char* Caption;
    std::function<void()> Click;
  };
  const TEntry entries[6] = {
      {"裝", nullptr},
      {"戰",
       [this] {
         Hide();
         if (!Qe_GameFight) return;
         if (Qe_GameFight->Visible)
           Qe_GameFight->Hide();
         else
           Qe_GameFight->Show();
         KeepOnScreen(*Qe_GameFight);
       }},
      {"隊",
       [this] {
         Hide();
         if (Hx_SystemTeam) Hx_SystemTeam->PopupAtMouse();
       }},
      {"友",
       [this] {
         Hide();
         if (Vu_ICQSystem) ToggleAtMouse(*Vu_ICQSystem);
       }},
      {"雜", nullptr},
      {"系",
       [this] {
         Hide();
         if (Qe_GameSystem) ToggleAtMouse(*Qe_GameSystem);
       }},
  };
  for (int32_t i = 0; i < 6; ++i) {
    // Column 0 gives -40 + 30 + 20 = 10 and column 1 gives 50, so the two columns touch.
    const int32_t x =
        (i % PopupColumns - 1) * PopupButtonWidth + (PopupSide - PopupButtonWidth) / 2 + 20;
    const int32_t y = (i / PopupColumns) * rowStep + PopupTopMargin;
    Buttons[size_t(i)] = ModuleButton(*this, entries[i].Caption, x, y, PopupButtonWidth,
                                      PopupButtonHeight, 60, 30, entries[i].Click);
  }
}
