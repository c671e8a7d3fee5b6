#include "hud/debug_menu.h"

#include "fight/action_list_menu.h"
#include "fight/pose_list_menu.h"
#include "fight/skill_list_menu.h"
#include "fight/sound_list_menu.h"
#include "fight/test_form_buttons.h"
#include "platform/codepage.h"
#include "world/player/player.h"
#include "world/rights.h"

TKo_DebugMenu* Ko_DebugMenu = nullptr;

namespace {
// The right that opens the staff's own test windows.
constexpr int32_t DebugStaffRight = 105;

bool DebugRightAllowed(int32_t code) {
  return Player && IsRightAllowed(Player->Id, code);
}
}  // namespace

TKo_DebugMenu::TKo_DebugMenu() {
  SetupTestForm(*this, "Ko_DebugMenu", 0, 130, 220, 470);
  SetupCloseButton(*this, CloseButton, "btn_close_s", Width - 25, 5, 17, 17);
  TestFormButton(*this, "Pose", 10, 150, 70, 25, [this] { PoseClick(); });
  TestFormButton(*this, "Action", 80, 150, 70, 25, [this] { ActionClick(); });
  TestFormButton(*this, "Skill", 150, 150, 70, 25, [this] { SkillClick(); });
  TestFormButton(*this, cp950("戰音"), 150, 210, 70, 25, [this] { SoundClick(); });
}

void TKo_DebugMenu::PoseClick() {
  if (DebugRightAllowed(DebugStaffRight) && Hx_PoseListMenu) Hx_PoseListMenu->Toggle();
}

void TKo_DebugMenu::ActionClick() {
  if (Hx_ActionListMenu) Hx_ActionListMenu->Toggle();
}

void TKo_DebugMenu::SkillClick() {
  if (Hx_SkillListMenu) Hx_SkillListMenu->Toggle();
}

void TKo_DebugMenu::SoundClick() {
  if (DebugRightAllowed(DebugStaffRight) && Hx_SoundListMenu) Hx_SoundListMenu->Toggle();
}
