/*
 * Builds a form with one button for each pose in a fixed table and puts the pressed pose on the
 * test fighter. Each button carries its own action number into PoseClick, which looks the fighter
 * up again at every press, so the form holds no pointer into a fight.
 */
#include "fight/pose_list_menu.h"

#include <array>

#include "fight/action_list_menu.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/test_form_buttons.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "ui/window_parts.h"

THx_PoseListMenu* Hx_PoseListMenu = nullptr;

namespace {
struct TPoseButton {
  const char* Caption;
  uint8_t Action;
};
// Three rows of the actions a figure knows, as the developer names them.
constexpr std::array<std::array<TPoseButton, 5>, 3> PoseRows{{
    {{{"走", 0}, {"站", 8}, {"備", 16}, {"騎", 18}, {"躺", 26}}},
    {{{"擋", 28}, {"挨", 30}, {"躍", 32}, {"短", 34}, {"長", 36}}},
    {{{"特短", 38}, {"特長", 40}, {"魔", 42}, {"箭", 44}, {nullptr, 0}}},
}};
constexpr std::array<int32_t, 3> PoseRowTops{30, 65, 100};
}  // namespace

THx_PoseListMenu::THx_PoseListMenu() {
  SetupTestForm(*this, "Hx_PoseListMenu", 360, 450, 220, 138);
  SetupCloseButton(*this, CloseButton, "btn_close_s", Width - 26, 6, 17, 17);
  for (size_t r = 0; r < PoseRows.size(); ++r) {
    int32_t left = 10;
    for (const TPoseButton& b : PoseRows[r]) {
      // The null caption fills the fifth place of the last row; it is skipped before cp950 would
      // read it.
      if (!b.Caption) continue;
      const std::string caption = cp950(b.Caption);
      // The two-character captions take a wider button.
      const int32_t width = caption.size() > 2 ? 50 : 30;
      const uint8_t action = b.Action;
      TestFormButton(*this, caption, left, PoseRowTops[r], width, 30,
                     [this, action] { PoseClick(action); });
      // The third row has widths 50, 50, 30, 30, so its buttons start at 10, 70, 130 and 170.
      left += width + 10;
    }
  }
}

void THx_PoseListMenu::PoseClick(uint8_t action) {
  // Without a running fight or a fighter at the test place, a press does nothing.
  if (!FightField) return;
  TFightHum* f = FightField->Fighter(TestFighter);
  if (!f) return;
  f->MoveTime = GetTickCount();
  f->SetPose(action, 0, 1);
}
