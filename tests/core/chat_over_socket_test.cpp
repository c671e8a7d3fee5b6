// Chat lines from the scripted server over a real socket reach the chat
// window by their channel, filtered by the player's channel switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_window.h"
#include "hud/channel_form.h"
#include "platform/codepage.h"
#include "tests/kit/wire_fixture.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"

namespace {
class ChatOverSocket : public WireTest {
 protected:
  void SetUp() override {
    WireTest::SetUp();
    Player = new TPlayer;
    Player->Id = 5000;
    Player->Name = "Me";
    // The speaker's entry gives the whisper its name: the message carries only id 9, and the
    // window shows "Som".
    TWorldPlayer& som = *TWHumManage::MakeEntry(4);
    som.Id = 9;
    som.Name = "Som";
    WHumManage = new TWHumManage;
    Ym_ChannelForm = new TYm_ChannelForm;
    TalkMsgForm = new TTalkMsgForm;
  }
  void TearDown() override {
    delete TalkMsgForm;
    delete Ym_ChannelForm;
    Ym_ChannelForm = nullptr;
    delete WHumManage;
    WHumManage = nullptr;
    TWHumManage::FreeCache();
    delete Player;
    Player = nullptr;
    WireTest::TearDown();
  }
  // Layout of a spoken line: header 2/sub, the speaker's id, then the text up to the end of the
  // body.
  static std::string Chat(uint8_t sub, int32_t id, const std::string& text) {
    return TBodyBuilder(2, sub).I32(id).Text(text);
  }
};

TEST_F(ChatOverSocket, LinesReachTheWindowByTheirChannelWhereTheSwitchIsOn) {
  Ym_ChannelForm->Switches = {1, 0, 0, 0, 0, 0};  // whisper only
  Connect();
  server_->Reply(Chat(1, 9, "to all"))
      .Reply(Chat(2, 9, "psst"))
      .Reply(Chat(3, 9, "private"))
      .Reply(Chat(0, 0, "news"))
      .Reply(TBodyBuilder(2, 12).Text("old news"));
  ASSERT_TRUE(server_->WaitIdle(WaitMs));
  // The test empties the receive queue itself on each pass. The last reply is among the three
  // expected lines, so by the time it shows, the switched-off lines before it have been handled as
  // well.
  ASSERT_TRUE(Until([] {
    Form1->Hx_DelRevQueue();
    return TalkMsgForm->List->GetCount() == 3 && RevQueue->Count() == 0;
  }));
  const TPx_CharMsg& list = *TalkMsgForm->List;
  EXPECT_EQ(list.Lines,
            (std::vector<std::string>{cp874("(กระซิบ)Som:psst"), cp874("(ระบบประกาศ):news"),
                                      cp874("(ระบบประกาศ):old news")}));
  // Both announcements land on channel 0 although they came as sub 0 and sub 12. They appear with
  // only the whisper switch on.
  EXPECT_EQ(list.Channels, (std::vector<uint8_t>{2, 0, 0}));
  EXPECT_EQ(TalkMsgForm->AnnounceQueue.size(), 2u) << "system lines go to the ticker too";
}
}  // namespace
