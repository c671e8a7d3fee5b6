#pragma once
// The message and question panels in the headless registry, on a fake
// clock whose frames are 30 ms apart.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/main_window.h"
#include "platform/clock.h"
#include "tests/kit/local_player.h"
#include "tests/ui/ui_fixture.h"
#include "ui/talk_msg_form_plus.h"

namespace ui_test {

// The common message panel as the start-up loader makes it, on a fake clock
// whose frames are 30 ms apart.
class MessagePanel : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Px_MsgPanel = new TPx_TalkMsgFormPlus;
    Px_MsgPanel->Setup("panel10", 250, 120, 300, 145, true, 0, 0, 50, 50);
    Px_MsgPanel->SetModal(false);
    Reg().Add(Px_MsgPanel);
    FrameTime = timeGetTime();
  }
  void TearDown() override {
    FreeLocalPlayer();
    UiTest::TearDown();  // the registry frees the panel
    EXPECT_EQ(Px_MsgPanel, nullptr);
  }

  TPx_TalkMsgFormPlus& Panel() { return *Px_MsgPanel; }
  // The next frame, with the mouse away from every window.
  void Tick(int32_t frames = 1) {
    for (int32_t i = 0; i < frames; ++i) {
      clock_.Advance(30);
      FrameTime = timeGetTime();
      FrameAt(799, 599);
    }
  }
  // Frames until the panel (the message panel by default) has hid itself;
  // -1 when it still shows after 20.
  int32_t FramesToHide(const TPx_GrBasic* panel = nullptr) {
    if (!panel) panel = Px_MsgPanel;
    for (int32_t i = 1; i <= 20; ++i) {
      Tick();
      if (!panel->Visible) return i;
    }
    return -1;
  }
  void ClickAt(int32_t x, int32_t y) {
    Press(x, y);
    Release(x, y);
  }
  void ClickPanel() { ClickAt(Panel().GetCentreX(), Panel().GetCentreY()); }
  // A click on the middle of a child widget.
  void ClickOn(const TPx_GrBasic& widget) {
    const TRect r = widget.GetScreenRect();
    ClickAt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  // Margins 10 on every side, plus 20.
  static constexpr int32_t Small = 40;

  TFakeClock clock_{100000};
};

}  // namespace ui_test
