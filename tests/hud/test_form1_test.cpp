// The developer test panel as the characters it serves meet it: entering the world shows it to
// staff and developers and to nobody else, and its buttons, clicked through the display's input
// path, switch the debug panel and its flags and open the function panel only for the rights
// they ask.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/main_window.h"
#include "core/wire_transport.h"
#include "hud/debug_menu.h"
#include "hud/test_form1.h"
#include "platform/virtual_keys.h"
#include "tests/hud/hud_world_fixture.h"
#include "ui/button.h"

namespace {

// A developer id (rights class 2) and a game master's (class 5, no developer rights).
constexpr int32_t TestPanelDeveloperId = 7;
constexpr int32_t TestPanelMasterId = 120;

class TestPanel : public HudWorldTest {
 protected:
  int32_t EntryId() const override { return id_; }
  void SetUp() override {}
  void Start(int32_t id) {
    id_ = id;
    HudWorldTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(FramesUntil([] { return !Px_MsgPanel->Visible; }));
  }
  struct Debug {
    bool panel, flag1, flag2, menu;
    bool operator==(const Debug&) const = default;
  };
  static Debug Now() {
    return {Form1->TabControl2->Visible, FCtrl->DebugShow1 != 0, FCtrl->DebugShow2 != 0,
            Ko_DebugMenu->Visible};
  }
  int32_t id_ = OwnId;
};

TEST_F(TestPanel, AnOrdinaryPlayerNeverSeesIt) {
  ASSERT_NO_FATAL_FAILURE(Start(OwnId));
  EXPECT_FALSE(Ko_TestForm1->Visible);
}

TEST_F(TestPanel, ADeveloperSwitchesTheDebugPanelAndOpensTheFunctionPanel) {
  ASSERT_NO_FATAL_FAILURE(Start(TestPanelDeveloperId));
  ASSERT_TRUE(Ko_TestForm1->Visible);
  const TKo_TestForm1& p = *Ko_TestForm1;
  // A column at the right edge, clear of the menu bar's strip below it.
  EXPECT_EQ(p.TestButton->GetScreenRect(), (TRect{730, 10, 800, 35}));
  EXPECT_EQ(p.DebugButton->GetScreenRect(), (TRect{730, 50, 800, 75}));
  EXPECT_EQ(p.ViewPictureButton->GetScreenRect(), (TRect{730, 90, 800, 115}));
  Frame();
  // Left of the centred Chinese caption, the button's own picture.
  EXPECT_EQ(Shown().Pixel(740, 22), Rgb(hud_colours::Button));

  const Debug start = Now();
  EXPECT_EQ(start, (Debug{false, true, true, false}));
  ClickOn(*p.TestButton);
  EXPECT_EQ(Now(), (Debug{true, false, false, false}));
  ClickOn(*p.TestButton);
  EXPECT_EQ(Now(), start);

  ClickOn(*p.DebugButton);
  EXPECT_TRUE(Ko_DebugMenu->Visible);
  ClickOn(*p.DebugButton);
  EXPECT_FALSE(Ko_DebugMenu->Visible);
  // Outside a fight the view button plays nothing and changes nothing.
  ClickOn(*p.ViewPictureButton);
  EXPECT_EQ(Now(), start);
  // Esc does not put it away.
  Input().Key(vkEscape);
  Frame();
  EXPECT_TRUE(Ko_TestForm1->Visible);
}

TEST_F(TestPanel, AGameMasterSeesItButItsDeveloperButtonsDoNothing) {
  ASSERT_NO_FATAL_FAILURE(Start(TestPanelMasterId));
  ASSERT_TRUE(Ko_TestForm1->Visible);
  const Debug start = Now();
  ClickOn(*Ko_TestForm1->TestButton);
  ClickOn(*Ko_TestForm1->DebugButton);
  EXPECT_EQ(Now(), start);
}

}  // namespace
