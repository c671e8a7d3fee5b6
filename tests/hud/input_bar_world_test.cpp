// The chat bar in the main window as the program makes it, after the entry into a map, with the
// frame loop running between the keys: one line after another is typed and sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input_device.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "hud/channel_form.h"
#include "hud/input_bar.h"
#include "platform/virtual_keys.h"
#include "tests/kit/main_window_fixture.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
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
  // As a keyboard types: each key goes down, gives its character and comes up.
  void TypeKeys(const std::string& lowercase) {
    for (const char c : lowercase) {
      const uint16_t vk = uint16_t(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
      Input().KeyDown(vk);
      Input().Text(std::string(1, c));
      Input().KeyUp(vk);
    }
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock_->Advance(30);
      Form1->DXTimer1Timer();
    }
  }
};

TEST_F(ChatBarInTheWorld, ALineAfterASentLineIsTypedAndRemembered) {
  // The pointer rests on the bar's partner box meanwhile.
  Input().Move(60, 580);
  Frames(2);
  TypeKeys("hello");
  Frames(3);
  ASSERT_EQ(Px_InputBar->LineEditor.Text, "hello");
  Input().Key(vkReturn);
  Frames(3);
  EXPECT_EQ(Px_InputBar->HistoryCount, 1);
  EXPECT_EQ(Px_InputBar->LineEditor.Text, "");
  // Another player answers, on the default channel and in a whisper.
  TWorldPlayer& walker = *TWHumManage::MakeEntry(4);
  walker.Id = 3001;
  walker.Name = "Walker";
  RevQueue->Add(TBodyBuilder(2, 2).I32(3001).Text("hello"));
  RevQueue->Add(TBodyBuilder(2, 3).I32(3001).Text("psst"));
  Form1->Hx_DelRevQueue();
  Frames(3);
  ASSERT_EQ(Px_InputBar->PartnerList.Lines, std::vector<std::string>{"Walker"});
  TypeKeys("again");
  Frames(3);
  EXPECT_EQ(Px_InputBar->LineEditor.Text, "again");
  EXPECT_EQ(Px_HInputDevice->FFocusedObject, &Px_InputBar->LineEditor);
  Input().Key(vkReturn);
  Frames(3);
  EXPECT_EQ(Px_InputBar->HistoryCount, 2);
}
}  // namespace
