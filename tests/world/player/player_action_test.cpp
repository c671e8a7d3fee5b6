// The local player's one-shot actions and its call for help, as the server
// receives them over the socket.
#include <gtest/gtest.h>

#include <string>

#include "media/light.h"
#include "platform/codepage.h"
#include "tests/world/characters/map_wire_fixture.h"
#include "tools/body_builder.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "world/characters/hum_manage.h"
#include "world/player/player.h"

namespace {
// Tests act on the global Player, let ToServer(n) carry the queued requests over the socket until
// n have arrived, and compare the bytes with bodies from TBodyBuilder. The server's list keeps
// growing within a test, so index 1 is the second request since its start.
class LocalActions : public MapWireTest {};

TEST_F(LocalActions, AOneShotIsReportedWithItsPoseAndItsEndFollows) {
  Player->Pose = 6;
  Player->DoAction(26);
  EXPECT_EQ(Player->Pose, 27);
  ToServer(1);
  // The report carries the resulting pose 27, not the action number 26 that was asked for.
  EXPECT_EQ(server_->Received()[0], TBodyBuilder(32, 2).U8(27).Bytes());

  // Set by hand so that the end of the action has a flag and two lights to clear.
  Player->CultivationShown = 1;
  Player->CultivationLightA = std::make_unique<TLight>();
  Player->CultivationLightB = std::make_unique<TLight>();
  Player->EndAction();
  EXPECT_EQ(Player->OneShot, 0);
  EXPECT_EQ(Player->Pose, 5) << "the player stands facing as it sat";
  EXPECT_EQ(Player->CultivationShown, 0);
  EXPECT_FALSE(Player->CultivationLightA);
  EXPECT_FALSE(Player->CultivationLightB);
  ToServer(2);
  EXPECT_EQ(server_->Received()[1], TBodyBuilder(32, 3).Bytes());

  // Without a one-shot running the end does nothing and says nothing.
  Player->CultivationShown = 1;
  // OneShot is 0 after the first end, so the call must leave the flag alone.
  Player->EndAction();
  EXPECT_EQ(Player->CultivationShown, 1);
  // Two ticks give an unwanted report the time to arrive before the count is checked.
  TickLater();
  TickLater();
  EXPECT_EQ(server_->Received().size(), 2u);
}

TEST_F(LocalActions, AnActionStopsTheWalkFirst) {
  Player->SetWalkTarget(300, 100);
  // The sent target equals the walk target, as in a walk the server has been told of.
  Player->SentTargetX = 300;
  Player->SentTargetY = 100;
  Player->WaypointCount = 2;
  Player->Pose = 6;
  Player->DoAction(46);
  // The stop (6/2: rest pose, the position as target, two check bytes), then the action.
  ToServer(2);
  const std::string stop = server_->Received()[0];
  // Two code bytes, one pose, four for the target and two check bytes; the check bytes are not
  // compared.
  ASSERT_EQ(stop.size(), 9u);
  EXPECT_EQ(stop.substr(0, 7), TBodyBuilder(6, 2).U8(49).U16(100).U16(100).Bytes());
  EXPECT_EQ(server_->Received()[1], TBodyBuilder(32, 2).U8(49).Bytes());
  EXPECT_EQ(Player->TargetX, 100);
}

TEST_F(LocalActions, ACallForHelpIsToldInTheChatAndSent) {
  TalkMsgForm = new TTalkMsgForm;
  Player->CallForHelp();
  ASSERT_EQ(TalkMsgForm->List->Messages.size(), 1u);
  EXPECT_NE(TalkMsgForm->List->Messages[0].Text.find(cp874("ส่งข้อความขอความช่วยเหลือออกไป")),
            std::string::npos);
  EXPECT_EQ(TalkMsgForm->List->Messages[0].Channel, 10);
  // The request is already queued, so the form can go before the ticks that send it.
  delete TalkMsgForm;
  TalkMsgForm = nullptr;
  ToServer(1);
  EXPECT_EQ(server_->Received()[0], TBodyBuilder(11, 6).Bytes());
}
TEST_F(LocalActions, StandingInTheWaterOfTheBoatMapsKneelsOnceUntilTheNextWalk) {
  Player->Ground = 2;
  Player->Idle = true;
  Player->Pose = 6;
  // The second boat map is entered with the pose already set, so both passes together send one
  // request.
  for (const uint16_t map : {uint16_t(1), uint16_t(57401)}) {
    Player->MapNo = map;
    MoveAllHumans();
  }
  EXPECT_EQ(Player->Action, 46);
  EXPECT_EQ(Player->WaterPoseSet, 1);
  ToServer(1);
  ASSERT_EQ(server_->Received().size(), 1u);
  EXPECT_EQ(server_->Received()[0], TBodyBuilder(32, 2).U8(Player->Pose).Bytes());
  // Standing on, it does not kneel again; a walk makes it ready to.
  MoveAllHumans();
  TickLater();
  EXPECT_EQ(server_->Received().size(), 1u);
  // A frame that is not idle clears WaterPoseSet, which had kept the player from kneeling again.
  Player->Idle = false;
  MoveAllHumans();
  EXPECT_EQ(Player->WaterPoseSet, 0);
}

}  // namespace
