#include <gtest/gtest.h>

#include "core/cursors.h"
#include "core/input_device.h"
#include "core/mouse_records.h"
#include "tests/kit/input_driver.h"
#include "tests/kit/main_window_fixture.h"
#include "tools/ani_writer.h"
#include "ui/form.h"
#include "ui/ui_handler.h"

namespace {

class MainWindowInput : public MainWindowTest {};

TEST_F(MainWindowInput, NothingReachesTheGameBeforeTheFrameTimerRuns) {
  ASSERT_NE(Px_HInputDevice, nullptr);
  Input().Move(123, 45);
  EXPECT_NE(Px_HInputDevice->MouseX, 123);
  Form1->DXTimer1->SetEnabled(true);
  Input().Move(123, 45);
  EXPECT_EQ(Px_HInputDevice->MouseX, 123);
  EXPECT_EQ(Px_HInputDevice->MouseY, 45);
  EXPECT_EQ(MouseInfo->X, 123);
  EXPECT_EQ(fMouse->Y, 45);
}

TEST_F(MainWindowInput, EscClosesTheTopClosableWindowAndTheNoticeLinkLights) {
  Form1->DXTimer1->SetEnabled(true);
  auto* lower = new TPx_FixedForm;
  auto* upper = new TPx_FixedForm;
  lower->EscCloses = true;
  upper->EscCloses = true;
  Px_UIHandler->Add(lower);
  Px_UIHandler->Add(upper);
  lower->Show();
  upper->Show();
  Input().Key(27);
  EXPECT_FALSE(upper->Visible);
  EXPECT_TRUE(lower->Visible);

  // Before the world the notice link lights under the mouse and is pressed.
  Input().Move(100, 580);
  EXPECT_EQ(Form1->StartPicFrame, 1);
  Input().Move(300, 580);
  EXPECT_EQ(Form1->StartPicFrame, 0);
}

class MainWindowCursor : public MainWindowInput {
 protected:
  void Prepare() override {
    AniShape arrow;
    arrow.frames = {SolidAniImage(8, 8, 0xFFFF0000), SolidAniImage(8, 8, 0xFF00FF00)};
    arrow.rate = 6;  // 100 ms a frame
    const std::vector<uint8_t> bytes = EncodeAni(arrow);
    folder_.Write("cursor/cursor1.ani", std::string(bytes.begin(), bytes.end()));
  }
};

TEST_F(MainWindowCursor, TheSurfaceShowsTheAnimatedCursorInForceAndTheArrowWithoutOne) {
  ASSERT_NE(GameCursor, nullptr);
  ASSERT_TRUE(GameCursor->Cursors[NormalCursor].has_value());
  const TAniCursor& normal = *GameCursor->Cursors[NormalCursor];
  MouseInfo->UIMode = 0;
  MouseInfo->WorldCursor = 0;  // the normal cursor, cursor1.ani
  GameCursor->Update();
  EXPECT_EQ(Form1->DXDraw1->CursorImage(), &normal.Frames[0]);
  clock_->Advance(100);
  GameCursor->Update();
  EXPECT_EQ(Form1->DXDraw1->CursorImage(), &normal.Frames[1]);

  MouseInfo->WorldCursor = 3;  // its file is missing: the standard arrow
  GameCursor->Update();
  EXPECT_EQ(Form1->DXDraw1->CursorImage(), nullptr);

  MouseInfo->WorldCursor = 0;
  GameCursor->Update();
  delete GameCursor;
  GameCursor = nullptr;
  EXPECT_EQ(Form1->DXDraw1->CursorImage(), nullptr) << "the arrow comes back with the set";
}

}  // namespace
