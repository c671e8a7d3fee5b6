#include <gtest/gtest.h>

#include "core/cursors.h"
#include "core/input_device.h"
#include "core/mouse_records.h"
#include "tests/kit/input_driver.h"
#include "tests/kit/main_window_fixture.h"
#include "tools/ani_writer.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/ui_handler.h"

namespace {

class MainWindowInput : public MainWindowTest {};

TEST_F(MainWindowInput, NothingReachesTheGameBeforeTheFrameTimerRunsButItsPointIsKept) {
  ASSERT_NE(Px_HInputDevice, nullptr);
  Input().Move(123, 45);
  EXPECT_NE(MouseInfo->X, 123) << "no one hears of the move";
  EXPECT_NE(fMouse->Y, 45);
  EXPECT_EQ(Px_HInputDevice->MouseX, 123) << "the first frames look where the pointer rests";
  EXPECT_EQ(Px_HInputDevice->MouseY, 45);
  Form1->DXTimer1->SetEnabled(true);
  Input().Move(124, 46);
  EXPECT_EQ(Px_HInputDevice->MouseX, 124);
  EXPECT_EQ(MouseInfo->X, 124);
  EXPECT_EQ(fMouse->Y, 46);
}

// A press goes to the widget under its own point, also when no frame has looked there: the
// pointer rested on the button before the frame timer ran, or it moved there and pressed
// between two frames, as an X server sends a move and a press in one batch.
struct TPressCase {
  const char* name;
  bool restsBeforeTheTimer;
};

TEST_F(MainWindowInput, APressReachesTheButtonUnderItsOwnPoint) {
  const TPressCase cases[] = {{"resting before the timer runs", true},
                              {"moved and pressed between two frames", false}};
  auto* window = new TPx_FixedForm;
  window->Setup("", 20, 400, 100, 60);
  window->PixelHitTest = false;
  auto* button = new TPx_FixedButton(window);
  button->Setup("", 10, 10, 70, 25);
  int clicks = 0;
  button->OnLeftUp = [&] { ++clicks; };
  Px_UIHandler->Add(window);
  window->Show();
  const auto frame = [&] {
    clock_->Advance(30);
    Form1->DXTimer1Timer();
  };
  for (const TPressCase& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    Form1->DXTimer1->SetEnabled(false);
    Input().Move(700, 500);
    Form1->DXTimer1->SetEnabled(true);
    frame();
    if (c.restsBeforeTheTimer) {
      Form1->DXTimer1->SetEnabled(false);
      Input().Move(50, 420);
      Form1->DXTimer1->SetEnabled(true);
      frame();
      EXPECT_EQ(button->ButtonState, 1) << "the first frame finds it under the pointer";
      Input().Press();
      Input().Release();
    } else {
      Input().Move(50, 420);
      Input().Press();
      Input().Release();
    }
    EXPECT_EQ(clicks, 1);
    frame();
  }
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
