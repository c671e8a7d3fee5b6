// Click-to-walk of the local player: the walk request the server receives
// over the socket, the click that repeats a target and the stall's refusal.
#include <gtest/gtest.h>

#include <string>

#include "core/anim_pack_level.h"
#include "core/input_device.h"
#include "platform/codepage.h"
#include "platform/random.h"
#include "tests/kit/wire_fixture.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {
class ClickToWalk : public WireTest {
 protected:
  void SetUp() override {
    WireTest::SetUp();
    AnimPackParts[9] = true;
    Map = new TMap(nullptr, "");
    Map->GridColumns = 60;
    Map->GridRows = 40;
    for (auto& column : Map->Cells) column.fill(0);
    Player = new TPlayer;
    Player->Id = 0x01020304;
    Player->Level = 0x21;
    Player->PlaceAt(100, 100);
    Px_HInputDevice = new TPx_HInputDevice;
    Px_MsgPanel = new TPx_TalkMsgFormPlus;
  }
  void TearDown() override {
    delete Px_MsgPanel;
    Px_MsgPanel = nullptr;
    delete Px_HInputDevice;
    Px_HInputDevice = nullptr;
    delete Player;
    Player = nullptr;
    delete Map;
    Map = nullptr;
    AnimPackParts[9] = false;
    WireTest::TearDown();
  }
  void ClickAt(int32_t x, int32_t y) {
    Px_HInputDevice->SetMousePos(x, y);
    Player->WalkTo();
  }
  // Sends what is queued and lets the server read it.
  void Flush() {
    ASSERT_TRUE(Until([&] {
      TickLater();
      return SedQueue->Count() == 0;
    }));
  }
};

TEST_F(ClickToWalk, OneWalkRequestWithTheTargetRestPoseAndCheckBytes) {
  Connect();
  ClickAt(300, 100);
  // The target is the walking point of the clicked cell (15, 5).
  std::string walk = TBodyBuilder(6, 1).U8(6).U16(302).U16(115);
  const uint8_t check = 0x01 ^ 0x02 ^ 0x03 ^ 0x04 ^ 0x21 ^ ClientSettings.WalkCheckKey;
  walk.push_back(char(check));
  Flush();
  ASSERT_TRUE(Until([&] { return server_->Received().size() >= 1; }));
  const std::string got = server_->Received().front();
  ASSERT_EQ(got.size(), 9u);
  EXPECT_EQ(got.substr(0, 8), walk);
  EXPECT_LT(uint8_t(got[8]), 128) << "the marker comes from the first range by default";
  EXPECT_EQ(Player->SentTargetX, 302);
  EXPECT_EQ(Player->RestPose, 6);
  EXPECT_FALSE(Player->Idle);

  ClickAt(305, 110);  // the same cell: the same target
  Flush();
  clock_->Advance(1000);
  Tick();
  EXPECT_EQ(server_->Received().size(), 1u) << "a click on the same target sends nothing";
}

TEST_F(ClickToWalk, AnOpenStallRefusesToWalk) {
  Connect();
  Player->StallOpen = 1;
  ClickAt(300, 100);
  Flush();
  EXPECT_TRUE(Px_MsgPanel->Visible);
  EXPECT_EQ(Player->TargetX, 100);
  EXPECT_TRUE(Player->Idle);
  clock_->Advance(1000);
  Tick();
  EXPECT_TRUE(server_->Received().empty());
}
}  // namespace
