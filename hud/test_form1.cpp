/*
 * Wires three buttons to their handlers and checks permission at each click, not when the panel is
 * made. The first two handlers ask for their own right for the local player's id, and the third
 * asks only that a fight is going on. ShowsTestPanel tests the same two right numbers but also
 * admits staff ids, so seeing the panel does not by itself make a button respond.
 */
#include "hud/test_form1.h"

#include "core/main_window.h"
#include "core/wire_transport.h"
#include "fight/skill_list_menu.h"
#include "hud/debug_menu.h"
#include "hud/menu_actions.h"
#include "ui/button.h"
#include "ui/window_parts.h"
#include "world/player/player.h"
#include "world/rights.h"

TKo_TestForm1* Ko_TestForm1 = nullptr;

namespace {
constexpr int32_t TestPanelLeft = 730;
constexpr int32_t TestRight = 50;
constexpr int32_t DebugRight = 51;
// The skill list's entry of the first mark skill, whose effect the view button plays.
constexpr int32_t TestSkillEntry = 46;

// Falls back to id 0 while there is no player, so the right checks can be made at any time.
int32_t LocalId() {
  return Player ? Player->Id : 0;
}
}  // namespace

TKo_TestForm1::TKo_TestForm1() {
  Name = "Ko_TestForm1";
  EscCloses = false;
  TestButton =
      ModuleButton(*this, "測試", TestPanelLeft, 10, 70, 25, 70, 25, [this] { TestClick(); });
  DebugButton =
      ModuleButton(*this, "除錯", TestPanelLeft, 50, 70, 25, 70, 25, [this] { DebugClick(); });
  ViewPictureButton = ModuleButton(*this, "看圖", TestPanelLeft, 90, 70, 25, 70, 25,
                                   [this] { ViewPictureClick(); });
}

void TKo_TestForm1::TestClick() {
  if (!IsRightAllowed(LocalId(), TestRight)) return;
  if (Form1 && Form1->TabControl2) Form1->TabControl2->Visible = !Form1->TabControl2->Visible;
  // Each flag is flipped on its own, so flags that differ stay different: 1 and 0 become 0 and 1.
  if (FCtrl) {
    FCtrl->DebugShow1 = FCtrl->DebugShow1 ? 0 : 1;
    FCtrl->DebugShow2 = FCtrl->DebugShow2 ? 0 : 1;
  }
}

void TKo_TestForm1::DebugClick() {
  if (!IsRightAllowed(LocalId(), DebugRight) || !Ko_DebugMenu) return;
  if (Ko_DebugMenu->Visible)
    Ko_DebugMenu->Hide();
  else
    Ko_DebugMenu->Show();
}

void TKo_TestForm1::ViewPictureClick() {
  if (!Player || Player->FightState == 0 || !Hx_SkillListMenu) return;
  Hx_SkillListMenu->SkillClick(TestSkillEntry);
}

bool ShowsTestPanel(int32_t id) {
  return IsStaffId(id) || IsRightAllowed(id, TestRight) || IsRightAllowed(id, DebugRight);
}
