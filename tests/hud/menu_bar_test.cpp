// The menu bar at the right edge of the world as the mouse comes and goes, hidden as nothing
// shows it: its sensitive strip, the slide of six moving frames and a snap, a reversal
// mid-slide; the pop-up menu's entries opening and closing their pop-ups by injected clicks,
// and the pop-up menu with its six Chinese captions against its golden.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hud/game_platform.h"
#include "hud/game_popup_menu.h"
#include "hud/game_system.h"
#include "tests/hud/hud_world_fixture.h"
#include "tests/kit/golden_check.h"
#include "tests/kit/png_image.h"
#include "ui/button.h"

namespace {

class MenuBar : public HudWorldTest {
 protected:
  void SetUp() override {
    HudWorldTest::SetUp();
    if (HasFatalFailure()) return;
    // Nothing shows the bar: its slide runs on hidden buttons.
    ASSERT_FALSE(GamePlatform->Visible) << "the bar stays hidden in the world";
    Away();
  }
  // The pointer in the middle of the world, and the bar back at rest.
  void Away() {
    Input().Move(400, 300);
    ASSERT_TRUE(FramesUntil([] { return GamePlatform->Sliding == 0; }));
  }
  static int32_t BarLeft() { return GamePlatform->Buttons[0]->Left; }
};

TEST_F(MenuBar, TheStripHoldsItsEdgesAndNothingBeside) {
  struct Case {
    int32_t x, y;
    bool inside;
  };
  for (const Case& c : {Case{770, 150, true}, Case{799, 450, true}, Case{785, 300, true},
                        Case{769, 300, false}, Case{785, 149, false}, Case{785, 451, false}}) {
    Input().Move(c.x, c.y);
    Frame();
    EXPECT_EQ(GamePlatform->Speed < 0, c.inside) << c.x << ", " << c.y;
    Away();
  }
}

TEST_F(MenuBar, TheBarSlidesOutInSixFramesAndSnapsOnTheSeventh) {
  ASSERT_EQ(BarLeft(), 800);
  Input().Move(790, 300);
  // The move is seen in the frame that also takes the first step.
  std::vector<int32_t> lefts;
  for (int i = 0; i < 8; ++i) {
    Frame();
    lefts.push_back(BarLeft());
  }
  EXPECT_EQ(lefts, (std::vector<int32_t>{795, 790, 785, 780, 775, 770, 770, 770}));
  EXPECT_EQ(GamePlatform->Sliding, 0);
  EXPECT_EQ(GamePlatform->Shown, 30);
  for (const TPx_Button* b : GamePlatform->Buttons) EXPECT_EQ(b->Left, 770);
}

TEST_F(MenuBar, LeavingMidSlideTurnsTheBarBackAtOnce) {
  Input().Move(790, 300);
  for (int i = 0; i < 3; ++i) Frame();
  ASSERT_EQ(BarLeft(), 785);
  Input().Move(400, 300);
  std::vector<int32_t> lefts;
  for (int i = 0; i < 4; ++i) {
    Frame();
    lefts.push_back(BarLeft());
  }
  // As many frames back as it moved, and one more that snaps it to the edge.
  EXPECT_EQ(lefts, (std::vector<int32_t>{790, 795, 800, 800}));
  EXPECT_EQ(GamePlatform->Sliding, 0);
  EXPECT_EQ(GamePlatform->Shown, 0);
}

TEST_F(MenuBar, ThePopupMenuOpensTheSystemPopupAndItsCloseHidesIt) {
  Qe_GamePopupMenu->Show();
  Frame();
  const TRect system = Qe_GamePopupMenu->Buttons[5]->GetScreenRect();
  ClickAt((system.Left + system.Right) / 2, (system.Top + system.Bottom) / 2);
  EXPECT_FALSE(Qe_GamePopupMenu->Visible);
  ASSERT_TRUE(Qe_GameSystem->Visible);
  Frame();
  const TRect close = Qe_GameSystem->Buttons[3]->GetScreenRect();
  ClickAt((close.Left + close.Right) / 2, (close.Top + close.Bottom) / 2);
  EXPECT_FALSE(Qe_GameSystem->Visible);
}

// The pop-up menu drawn in the middle of the world, against
// tests/hud/golden/popup_menu.png: its panel and the six buttons with their Big5 captions drawn
// as Chinese. To accept a deliberate change of the drawing, run with CLIENT_UPDATE_GOLDEN=1 or
// --update_expected and look at the picture.
class PopupMenuGolden : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    WritePictures({{"Panel3.bmp", EncodeSolidBmp(100, 100, hud_colours::Form)}});
  }
};

TEST_F(PopupMenuGolden, SixChineseCaptionsOnTheirButtons) {
  Qe_GamePopupMenu->Show();
  Frame();
  Frame();
  ASSERT_TRUE(Qe_GamePopupMenu->Visible);
  const TRect r = Qe_GamePopupMenu->GetScreenRect();
  ASSERT_EQ(r, (TRect{350, 250, 450, 350}));
  std::vector<uint16_t> pixels;
  for (int32_t y = r.Top; y < r.Bottom; ++y)
    for (int32_t x = r.Left; x < r.Right; ++x) pixels.push_back(Shown().Pixel(x, y));
  const std::string golden = std::string(CLIENT_SOURCE_DIR) + "/tests/hud/golden/popup_menu.png";
  if (UpdateOrCompareGolden(ImageFromPixels16(pixels.data(), 100 * 2, 100, 100, false), golden))
    GTEST_SKIP() << "wrote " << golden;
}

}  // namespace
