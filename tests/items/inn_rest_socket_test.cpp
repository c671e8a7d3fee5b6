// The rest at an inn over the scripted server's socket: the keeper's offer asks the price, Yes
// asks for the rest, and the server's start of the rest darkens the screen, swaps the music for
// the inn tune and holds every message behind it for seven seconds, after which all of them are
// handled in their order and the music and the screen come back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/frame_globals.h"
#include "core/main_window.h"
#include "core/wire_transport.h"
#include "items/inn_ans_form.h"
#include "items/inn_ask_form.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/sound_mixer.h"
#include "platform/virtual_keys.h"
#include "tests/items/items_socket_fixture.h"
#include "tools/body_builder.h"
#include "tools/wav_writer.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"

namespace inn_rest_socket_test {
namespace {
constexpr int32_t InnGuestId = 4101;
constexpr uint16_t FirstTaskItem = 1001;
constexpr int HeldMessages = 10;

class InnRestOverSocket : public ItemsSocketTest {
 protected:
  InnRestOverSocket() : ItemsSocketTest(InnGuestId) {}
  void Prepare() override {
    WavShape shape;
    shape.LengthMs = 20000;
    const std::vector<uint8_t> wav = MakeWav(shape);
    for (const char* name : {"Sound/WC0009.wav", "Sound/WC0099.wav"})
      folder_.Write(name, std::string(wav.begin(), wav.end()));
    savedMode_ = SoundMode;
    SoundMode = 2;
  }
  void TearDown() override {
    ItemsSocketTest::TearDown();
    SoundMode = savedMode_;
  }
  static std::string MusicFile() {
    return Sound && Sound->Channels[MusicChannel] ? Sound->Channels[MusicChannel]->FileName() : "";
  }
  // The ten messages behind the rest, each adding a task item of its own: the entries they
  // fill tell the order they were handled in.
  void SendRestAndTen() {
    server_->Reply(TBodyBuilder(31, 10));
    for (int i = 0; i < HeldMessages; ++i)
      server_->Reply(TBodyBuilder(24, 1).U16(uint16_t(FirstTaskItem + i)).U8(1));
  }
  uint8_t savedMode_ = 0;
};

TEST_F(InnRestOverSocket, YesAsksForTheRestAndTheRestHoldsTenMessagesForSevenSeconds) {
  ASSERT_TRUE(Settled([] { return true; }));
  ASSERT_TRUE(SoundReady != 0 && Sound) << "the headless mixer plays";
  const std::string mapMusic = AppPath + "Sound\\WC0099.wav";
  PlayMapMusic(mapMusic);

  server_->Reply(TBodyBuilder(31, 2).I32(500).U8(1));
  ASSERT_TRUE(FramesUntil([] { return INNAskForm->Visible; }));
  EXPECT_EQ(INNAskForm->Memo.Text, cp874("ท่านจำเป็นต้องพักผ่อน ") + "    500" + cp874("ทอง") + "\r");
  ClickOn(INNAskForm->YesButton);
  const std::vector<std::string> asked = SentOf({31}, 1);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], std::string("\x1F\x01", 2));
  EXPECT_FALSE(INNAskForm->Visible);

  SendRestAndTen();
  ASSERT_TRUE(FramesUntil([] { return INNAnsForm->Resting == 1; }));
  Frame();
  EXPECT_EQ(FCtrl->DispatchHold, 6);
  EXPECT_EQ(Form1->TransKind, 1) << "the screen darkens";
  EXPECT_EQ(MusicFile(), AppPath + "Sound\\WC0009.wav") << "the inn tune plays";
  // Everything has arrived and waits in the queue behind the rest.
  ASSERT_TRUE(Until([] { return RevQueue->Count() >= HeldMessages; }));
  const uint32_t started = GetTickCount();
  while (uint32_t(GetTickCount() - started) < 6900) {
    Frame();
    ASSERT_EQ(Player->TaskItemCount, 0)
        << "nothing is handled during the rest, at " << GetTickCount() - started << " ms";
  }
  EXPECT_EQ(INNAnsForm->Resting, 1);
  ASSERT_TRUE(FramesUntil([] { return Player->TaskItemCount == HeldMessages; }));
  EXPECT_GE(uint32_t(GetTickCount() - started), 7000u);
  for (int i = 0; i < HeldMessages; ++i)
    EXPECT_EQ(Player->TaskItems[size_t(i + 1)].Id, FirstTaskItem + i) << "in their order";
  EXPECT_EQ(INNAnsForm->Resting, 0);
  EXPECT_EQ(FCtrl->DispatchHold, 0);
  EXPECT_EQ(MusicFile(), mapMusic) << "the map music comes back";
}

TEST_F(InnRestOverSocket, EscLeavesTheQuestionToItsAnswers) {
  ASSERT_TRUE(Settled([] { return true; }));
  server_->Reply(TBodyBuilder(31, 2).I32(80).U8(0));
  ASSERT_TRUE(FramesUntil([] { return INNAskForm->Visible; }));
  Input().Key(vkEscape);
  Frame();
  EXPECT_TRUE(INNAskForm->Visible) << "only Yes, No and the small close button close it";
  ClickOn(INNAskForm->NoButton);
  EXPECT_FALSE(INNAskForm->Visible);
  EXPECT_TRUE(ServiceEnded(1)) << "the answer ends the keeper's service";
}

TEST_F(InnRestOverSocket, NoBidsFarewellUnseenAndEndsTheService) {
  ASSERT_TRUE(Settled([] { return true; }));
  server_->Reply(TBodyBuilder(31, 2).I32(80).U8(0));
  ASSERT_TRUE(FramesUntil([] { return INNAskForm->Visible; }));
  ClickOn(INNAskForm->NoButton);
  EXPECT_FALSE(INNAskForm->Visible);
  EXPECT_FALSE(INNAnsForm->Visible);
  EXPECT_EQ(INNAnsForm->Memo.Text, cp874("ขอบคุณ ยินดีต้อนรับมาใหม่.") + "\r");
  EXPECT_TRUE(ServiceEnded(1)) << "No ends the keeper's service";
  Idle();
  EXPECT_TRUE(ReceivedOf(31).empty()) << "nothing is asked";
  // The server ends the talk, so that the next end of a service is told.
  server_->Reply(TBodyBuilder(20, 8));
  ASSERT_TRUE(FramesUntil([] { return !EventManage->AwaitingReply; }));

  server_->Reply(TBodyBuilder(31, 1).U8(1));
  ASSERT_TRUE(FramesUntil([] { return INNAnsForm->Visible; }));
  EXPECT_EQ(INNAnsForm->Memo.Text, cp874("เงินทองบนตัวท่านไม่พอแล้ว!") + "\r");
  ClickOn(INNAnsForm->CloseButton);
  EXPECT_FALSE(INNAnsForm->Visible);
  EXPECT_TRUE(ServiceEnded(2)) << "closing the answer ends the service";
}
}  // namespace
}  // namespace inn_rest_socket_test
