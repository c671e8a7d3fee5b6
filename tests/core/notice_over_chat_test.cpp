// A notice that comes while the player types in the chat bar remembers the
// bar's editor to give the focus back to; the editor is a member of the bar,
// not one of its children. Whatever frees the bar must take that reference
// with it, and the window's release at the end must free every window
// without reaching the freed editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/input_device.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "hud/input_bar.h"
#include "platform/string_list.h"
#include "tests/kit/main_window_fixture.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/ui_handler.h"
#include "world/player/player.h"

namespace {

constexpr int32_t ChatterId = 4242;

class NoticeOverTheChat : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    Form1->DXTimer1->SetEnabled(true);
    // The first character message after the login names the local player
    // and enters its map.
    Player->AccountNumber = ChatterId;
    TEnterMessage entry;
    entry.Id = ChatterId;
    entry.MapNo = 1;
    entry.X = 400;
    entry.Y = 300;
    entry.Name = "Me";
    Deliver(LocalEnterMessage(entry));
    ASSERT_EQ(FCtrl->InWorld, 1);
    ASSERT_TRUE(Px_InputBar->Visible);

    Input().Text("a");
    ASSERT_EQ(Px_HInputDevice->FFocusedObject, &Px_InputBar->LineEditor);
    ASSERT_EQ(Px_InputBar->LineEditor.Text, "a");
    // The fatigue notice, 71/2, in the message panel.
    Deliver(TBodyBuilder(71, 2).Bytes());
    ASSERT_TRUE(Px_MsgPanel->Visible);
    ASSERT_EQ(Px_HInputDevice->FFocusedObject, Px_MsgPanel);
  }

  // A message body, its code byte first, through the receive pump.
  static void Deliver(const std::string& body) {
    RevQueue->Add(body);
    Form1->Hx_DelRevQueue();
  }
  void Frame() {
    clock_->Advance(30);
    Form1->DXTimer1Timer();
  }
};

TEST_F(NoticeOverTheChat, AFreedBarTakesTheNoticesFocusReturnWithIt) {
  // Freed as the registry frees its windows.
  Px_UIHandler->Remove(Px_InputBar);
  delete Px_InputBar;
  Px_InputBar = nullptr;

  clock_->Advance(3000);
  for (int i = 0; i < 200 && Px_MsgPanel->Visible; ++i) Frame();
  ASSERT_FALSE(Px_MsgPanel->Visible) << "the notice's time is over";
  EXPECT_EQ(Px_HInputDevice->FFocusedObject, nullptr) << "the focus went back to a freed editor";
  EXPECT_EQ(Px_MsgPanel->PrevFocused, nullptr);
  // Typing again finds no editor to type into.
  Input().Text("b");
  EXPECT_EQ(Px_HInputDevice->FFocusedObject, nullptr);
}

TEST_F(NoticeOverTheChat, ClosingTheWindowWhileTheNoticeShowsFreesEveryWindow) {
  // The registry frees the chat bar before the message panel, whose focus
  // return points into the bar.
  const auto& forms = Px_UIHandler->Forms;
  ASSERT_LT(std::find(forms.begin(), forms.end(), Px_InputBar),
            std::find(forms.begin(), forms.end(), Px_MsgPanel));
  Release();
  EXPECT_EQ(Px_HInputDevice, nullptr);
  EXPECT_EQ(Px_UIHandler, nullptr);
}

}  // namespace
