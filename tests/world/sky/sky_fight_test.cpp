/*
 * Drives the sky's fight lights through received messages, map changes and hand-stepped frames,
 * then reads their stage, picture, place and frame straight from the owner. A 23/113 message
 * queues a light for one player and may start a second light at the map's event NPC, while the
 * hold light depends only on the player's map number. The fixture's fake clock moves only in
 * Frame, so a bare Update shows what happens without time passing.
 */
#include "world/sky/sky_fight.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/world/sky/sky_fixture.h"
#include "tools/body_builder.h"
#include "world/events/map_npc.h"
#include "world/sky/hold_map_light.h"

namespace sky_fight_test {
namespace {

class SkyFightTest : public sky_test::SkyTest {
 protected:
  void SetUp() override {
    SkyTest::SetUp();
    Own(SkyFight);
  }
  // MapNpcs holds raw pointers, so the NPC one test puts in slot 1 is deleted here; in the other
  // tests the slot is null and the delete does nothing.
  void TearDown() override {
    delete MapNpcs[1];
    MapNpcs[1] = nullptr;
    SkyTest::TearDown();
  }
  TTq_SkyFight& S() { return *SkyFight; }
  // One frame of the world: the update early in the tick, the front pass after the clouds.
  void Frame() {
    clock_->Advance(30);
    S().Update();
    S().DrawBack();
    S().DrawFront();
  }
};

TEST_F(SkyFightTest, APlayerLightRunsItsFourStagesAndIsFreed) {
  TPlayers& other = Other(7001, 500, 400);
  HumManage->UpdateHighestSlot();
  other.ScreenX = 500;
  other.ScreenY = 400;
  Receive(TBodyBuilder(23, 113).I32(7001));
  ASSERT_EQ(S().PlayerLightCount, 1);
  TTq_PlayerLight& light = *S().PlayerLights[0];
  EXPECT_EQ(light.PlayerId, 7001);
  EXPECT_EQ(light.Stage, 1);
  EXPECT_EQ(S().SecondLight, nullptr) << "the map has no event NPC";

  S().Update();
  EXPECT_EQ(light.Stage, 2);
  EXPECT_EQ(light.LightA.PictureName, "L10361");
  EXPECT_EQ(light.LightA.X, 500);
  EXPECT_EQ(light.LightA.YOffset, 10);
  other.ScreenX = 100;  // the lights keep the place where they started
  // One counter serves all three loops, so 100, 200 and 300 are running totals. A light stuck in a
  // stage fails the next check instead of hanging the test.
  int32_t frames = 0;
  while (light.Stage == 2 && frames++ < 100) Frame();
  EXPECT_EQ(light.Stage, 3);
  EXPECT_EQ(light.LightA.FrameIndex, 9);
  EXPECT_EQ(light.LightA.X, 500);
  EXPECT_EQ(light.LightB.PictureName, "L10699");
  EXPECT_EQ(light.LightB.YOffset, 100);
  while (light.Stage == 3 && frames++ < 200) Frame();
  EXPECT_EQ(light.Stage, 4) << "the first light started again once it had ended";
  EXPECT_EQ(light.LightA.FrameIndex, 0);
  // The restart reads the player's place afresh, so the move from 500 to 100 shows only now.
  EXPECT_EQ(light.LightA.X, 100);
  while (S().PlayerLightCount > 0 && frames++ < 300) Frame();
  // The entry has left the list, so the reference light must not be read from here on.
  EXPECT_EQ(S().PlayerLightCount, 0);
  EXPECT_TRUE(S().PlayerLights.empty());
}

TEST_F(SkyFightTest, ALightForAPlayerNotOnTheMapWaitsForThem) {
  Receive(TBodyBuilder(23, 113).I32(7002));
  Receive(TBodyBuilder(23, 113).I32(Player->Id));
  ASSERT_EQ(S().PlayerLightCount, 2);
  // The waiting entry stands first in the list, yet the one behind it still advances.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(S().PlayerLights[0]->Stage, 1);
  EXPECT_EQ(S().PlayerLights[1]->Stage, 2) << "the local player's own light runs";
  Other(7002, 300, 300);
  HumManage->UpdateHighestSlot();
  Frame();
  EXPECT_EQ(S().PlayerLights[0]->Stage, 2);
  Receive(TBodyBuilder(23, 113));
  EXPECT_EQ(S().PlayerLightCount, 3) << "a cut message names player 0";
}

TEST_F(SkyFightTest, TheMapsFirstEventNpcGetsTheSecondLightOnce) {
  MapNpcs[1] = new TMapNpc;
  MapNpcs[1]->PlaceAt(640, 480);
  Map->ViewX = 100;
  Map->ViewY = 50;
  Receive(TBodyBuilder(23, 113).I32(7001));
  ASSERT_NE(S().SecondLight, nullptr);
  const TTq_HoldMapLight& second = *S().SecondLight;
  EXPECT_EQ(second.PictureName, "L10698");
  EXPECT_EQ(second.HoldX, 640);
  // The light is held 48 above the NPC: 480 - 48 = 432. Taking off the view at (100, 50) then
  // gives 540 and 382 on screen.
  EXPECT_EQ(second.HoldY, 432);
  S().Update();
  EXPECT_EQ(second.X, 540) << "it follows the view";
  EXPECT_EQ(second.Y, 382);
  int32_t frames = 0;
  while (S().SecondLight && frames++ < 100) Frame();
  EXPECT_EQ(S().SecondLight, nullptr) << "freed once its 25 frames have played";
}

TEST_F(SkyFightTest, TheHoldLightStandsOnItsTwoMapsOnly) {
  struct Case {
    uint16_t map;
    int32_t number;
    int32_t x, y;
  };
  // The order matters: 12000 has no light and frees the first one, while the last step goes
  // straight from 49910 to 49901 and must swap one light for the other.
  for (const Case& c : {Case{49901, 10681, 530, 366}, Case{12000, 0, 0, 0},
                        Case{49910, 10680, 538, 309}, Case{49901, 10681, 530, 366}}) {
    SCOPED_TRACE(c.map);
    Player->MapNo = c.map;
    Map->ViewX = 30;
    S().Update();
    if (c.number == 0) {
      EXPECT_EQ(S().HoldLight, nullptr) << "leaving the map frees it";
      continue;
    }
    ASSERT_NE(S().HoldLight, nullptr);
    EXPECT_EQ(S().HoldLight->Active, c.number);
    EXPECT_EQ(S().HoldLight->HoldX, c.x);
    EXPECT_EQ(S().HoldLight->X, c.x - 30);
    EXPECT_EQ(S().HoldLight->HoldY, c.y);
    // A marker value: a restart during the next Update would not leave the frame at 3.
    S().HoldLight->FrameIndex = 3;
    S().Update();
    EXPECT_EQ(S().HoldLight->FrameIndex, 3) << "a running light is not started again";
  }
  S().Clear();
  EXPECT_EQ(S().HoldLight, nullptr);
}

}  // namespace
}  // namespace sky_fight_test
