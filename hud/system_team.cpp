/*
 * Builds a small pop-up whose four buttons run the party actions and close it, and opens it with
 * the join button centred under the mouse.
 */
#include "hud/system_team.h"

#include "core/input_device.h"
#include "hud/menu_actions.h"
#include "ui/button.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

THx_SystemTeam* Hx_SystemTeam = nullptr;

namespace {
constexpr int32_t TeamPopupWidth = 150, TeamPopupHeight = 170, TeamButtonW = 70, TeamButtonH = 25;
}

THx_SystemTeam::THx_SystemTeam() {
  Name = "Hx_SystemTeam";
  Visible = false;
  Setup("form_module", 0, 130, TeamPopupWidth, TeamPopupHeight, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  const auto button = [this](const char* caption, int32_t left, int32_t top,
                             std::function<void()> click) {
    return ModuleButton(*this, caption, left, top, TeamButtonW, TeamButtonH, 70, 25,
                        std::move(click));
  };
  Buttons[0] = button("加入隊", 10, 30, [this] {
    // A refused join leaves the pop-up open.
    if (ArmPartyJoin()) Hide();
  });
  // Without a party to leave the click just closes the pop-up.
  Buttons[1] = button("離隊", 80, 30, [this] {
    if (IsPartyMember()) LeaveParty();
    Hide();
  });
  // The request is made just in TeamState 1; otherwise the click does no more than close.
  Buttons[2] = button("解散", 10, 70, [this] {
    if (Player && Player->TeamState == 1) DismissParty();
    Hide();
  });
  Buttons[3] = button("關閉", TeamPopupWidth / 2 - TeamButtonW / 2, 110, [this] { Hide(); });
}

void THx_SystemTeam::PopupAtMouse() {
  const TPx_Button& join = *Buttons[0];
  if (Px_HInputDevice) {
    // Moves the form so that the button's middle meets the mouse: at mouse 400, 300 the join
    // button at 10, 30 of 70 x 25 gives Left 355 and Top 258.
    Left = Px_HInputDevice->MouseX - join.Left - join.Width / 2;
    Top = Px_HInputDevice->MouseY - join.Top - join.Height / 2;
  }
  Show();
}
