// The chat bar in the main window as the program makes it, after the entry into a map, with the
// frame loop running between the keys: one line after another is typed and sent.
#include <gtest/gtest.h>

#include <string>

#include "core/input_device.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "hud/channel_form.h"
#include "hud/input_bar.h"
#include "platform/virtual_keys.h"
#include "tests/kit/main_window_fixture.h"
#include "tools/character_message_writer.h"
#include "world/player/player.h"

namespace {
constexpr int32_t TypistId = 4343;

class ChatBarInTheWorld : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    if (HasFatalFailure()) return;
    Form1->DXTimer1->SetEnabled(true);
    Player->AccountNumber = TypistId;
    TEnterMessage entry;
    entry.Id = TypistId;
    entry.MapNo = 1;
    entry.X = 400;
    entry.Y = 300;
    entry.Name = "Me";
    RevQueue->Add(LocalEnterMessage(entry));
    Form1->Hx_DelRevQueue();
    ASSERT_EQ(FCtrl->InWorld, 1);
    ASSERT_TRUE(Px_InputBar->Visible);
    Ym_ChannelForm->Switches.fill(1);
    // Online, as after the server's answer to the login; the requests wait in the send queue.
    ConnectionOpen = 1;
  }
  void TearDown() override {
    ConnectionOpen = 0;
    MainWindowTest::TearDown();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock_->Advance(30);
      Form1->DXTimer1Timer();
    }
  }
};

TEST_F(ChatBarInTheWorld, ALineAfterASentLineIsTypedAndRemembered) {
  Input().Text("hello");
  Frames(3);
  ASSERT_EQ(Px_InputBar->LineEditor.Text, "hello");
  Input().Key(vkReturn);
  Frames(3);
  EXPECT_EQ(Px_InputBar->HistoryCount, 1);
  EXPECT_EQ(Px_InputBar->LineEditor.Text, "");
  Input().Text("again");
  Frames(3);
  EXPECT_EQ(Px_InputBar->LineEditor.Text, "again");
  EXPECT_EQ(Px_HInputDevice->FFocusedObject, &Px_InputBar->LineEditor);
  Input().Key(vkReturn);
  Frames(3);
  EXPECT_EQ(Px_InputBar->HistoryCount, 2);
}
}  // namespace
