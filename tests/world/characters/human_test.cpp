#include <gtest/gtest.h>

#include <string>

#include "tests/world/characters/world_fixture.h"
#include "world/characters/follow_npc.h"
#include "world/characters/human.h"
#include "world/characters/players.h"

namespace {
struct DirectionCase {
  int32_t x2, y2;
  uint8_t direction;
};

TEST(CharacterDirections, EightWaysByTheBoundsOfTheSlope) {
  THuman h;
  h.Pose = 11;
  const DirectionCase cases[] = {
      {10, 2, 6},   {10, -2, 6},  {-10, 2, 2}, {10, -3, 7}, {10, 3, 5},
      {-10, 3, 3},  {-10, -3, 1}, {0, 5, 4},   {0, -5, 0},  {-10, 20, 3},
      {-10, 21, 4}, {10, 25, 4},  {4, 1, 6},   {1, 2, 5},   {0, 0, 11},
  };
  for (const DirectionCase& c : cases)
    EXPECT_EQ(h.DirectionTo(0, 0, c.x2, c.y2), c.direction) << c.x2 << ", " << c.y2;
}

TEST(CharacterPoses, GroupsDirectionsAndTheDrawnPose) {
  EXPECT_EQ(THuman::PoseGroup(49), 46);
  EXPECT_EQ(THuman::PoseDirection(49), 3);
  EXPECT_EQ(THuman::PoseGroup(63), 0);
  EXPECT_EQ(THuman::PoseDirection(63), 0);
  EXPECT_EQ(THuman::PoseGroup(17), 16);
  EXPECT_EQ(THuman::PoseGroup(25), 18);
  EXPECT_EQ(THuman::PoseGroup(61), 59);
  THuman h;
  h.Pose = 5;
  EXPECT_EQ(h.CurrentPose(8), 13);
  h.OneShot = 1;
  EXPECT_EQ(h.CurrentPose(8), 5) << "a one-shot action draws its own pose";
}

TEST(CharacterPoses, ActionsCarryTheDirectionOver) {
  THuman h;
  h.Pose = 6;
  h.SetAction(26);
  EXPECT_EQ(h.Pose, 27);
  h.SetAction(0);
  EXPECT_EQ(h.Pose, 5);
  h.Pose = 7;
  h.SetAction(46);
  EXPECT_EQ(h.Pose, 49);
  h.SetAction(8);
  EXPECT_EQ(h.Pose, 14);
}

TEST(CharacterRecord, ConstructionAndNames) {
  TFakeClock clock(5000);
  TPlayers p(7);
  EXPECT_EQ(p.PickId, 7);
  EXPECT_EQ(p.Kind, 2);
  EXPECT_DOUBLE_EQ(p.Speed, 0.16);
  EXPECT_EQ(p.MoveTime, 5000u);
  EXPECT_EQ(p.HeldFrame, 255);
  EXPECT_TRUE(p.Idle);
  EXPECT_EQ(p.FigureHeight, 90);
  EXPECT_EQ(p.Dyes[44], 4);
  EXPECT_EQ(p.StallPicture, -1);
  EXPECT_EQ(p.Emblem, -1);
  for (size_t slot = 0; slot < p.Equipment.size(); ++slot)
    EXPECT_EQ(p.Equipment[slot].SlotNo, slot);
  for (size_t slot = 0; slot < p.Followers.size(); ++slot) {
    ASSERT_TRUE(p.Followers[slot]) << "every follower slot keeps its object";
    EXPECT_FALSE(p.Followers[slot]->Present);
  }
  p.SetName("abcdefghijklmnopqrst");
  EXPECT_EQ(p.Name, "abcdefghijklmnopq");
}
}  // namespace
