#include <gtest/gtest.h>

#include "core/input_device.h"
#include "core/mouse_records.h"
#include "tests/core/main_window_fixture.h"
#include "tests/kit/input_driver.h"
#include "ui/form.h"
#include "ui/ui_handler.h"

namespace {

class MainWindowInput : public MainWindowTest {
 protected:
  TInputDriver Input() { return TInputDriver(*Form1->DXDraw1); }
};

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

}  // namespace
