/*
 * Builds a four-button pop-up in which three buttons pass a fixed action number to the local
 * player and leave the window open, while the fourth hides it.
 */
#include "hud/act_pose.h"

#include "hud/menu_actions.h"
#include "ui/window_parts.h"
#include "world/player/player.h"

THx_ActPose* Hx_ActPose = nullptr;

namespace {
constexpr int32_t PoseButtonW = 70, PoseButtonH = 25;

void PlayPose(uint8_t pose) {
  if (Player) Player->DoAction(pose);
}
}  // namespace

THx_ActPose::THx_ActPose() {
  Name = "Hx_ActPose";
  Visible = false;
  Setup("form_module", 700, 30, 80, 200, true, 0, 0, 200, 180);
  SetMargins(64, 38, 44, 14);
  // The array order is not the order on screen: Buttons[1] stands at top 90, below Buttons[2] at
  // top 60.
  Buttons[0] =
      ModuleButton(*this, "躺", 10, 30, PoseButtonW, PoseButtonH, 70, 25, [] { PlayPose(26); });
  Buttons[1] =
      ModuleButton(*this, "備", 10, 90, PoseButtonW, PoseButtonH, 70, 25, [] { PlayPose(16); });
  Buttons[2] =
      ModuleButton(*this, "挨", 10, 60, PoseButtonW, PoseButtonH, 70, 25, [] { PlayPose(30); });
  Buttons[3] =
      ModuleButton(*this, "關", 10, 130, PoseButtonW, PoseButtonH, 70, 25, [this] { Hide(); });
}
