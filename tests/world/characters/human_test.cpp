/*
 * Pins the rules of a character's record: turning an offset into a direction, splitting a pose
 * into group and direction, carrying the direction across actions, and filling fields from the NPC
 * table. The first tests build characters directly and need no table. The NPC tests write a
 * one-entry Data\Npc.Dat, load it into the global FNpc and then call LoadNpcRecord, so the file
 * must exist before the load and FNpc before the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "tests/world/characters/world_fixture.h"
#include "tools/npc_writer.h"
#include "tools/program_folder.h"
#include "world/characters/follow_npc.h"
#include "world/characters/human.h"
#include "world/characters/players.h"
#include "world/npc_table.h"

namespace {
struct DirectionCase {
  int32_t x2, y2;
  uint8_t direction;
};

TEST(CharacterDirections, EightWaysByTheBoundsOfTheSlope) {
  THuman h;
  h.Pose = 11;
  // The flat sector ends between slopes 0.2 and 0.3, as (10, 2) gives 6 and (10, 3) gives 5. The
  // diagonal one still includes slope 2: (-10, 20) gives 3, (-10, 21) gives 4. A zero offset has
  // no direction and gives back Pose, 11 here.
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
  // Groups hold different numbers of directions, so a round trip can lose detail: 6 becomes 27
  // under action 26, and action 0 then gives 5, not 6.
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

namespace {
class NpcRecordFill : public ::testing::Test {
 protected:
  void SetUp() override {
    NpcEntry guard;
    guard.npcId = 40041;
    guard.name = "Guard";
    guard.kind = 12;
    guard.look = 2017;
    guard.lookByte = 1003;
    // A value spreads over nine slots as zero-padded decimal digits: 123456789 fills slots 0 to 8,
    // and the 4 of the third value lands in slot 2 * 9 + 8 = 26.
    guard.dyes = {123456789, 0, 4, 999999999};
    guard.weapon = {7, 9};
    guard.hp = 0x00012345;
    guard.element = 3;
    guard.cartKind = 2;
    folder_.Write("Data\\Npc.Dat", NpcFile({guard}));
    FNpc = new TFNpc;
    FNpc->LoadFromFile(AppPath + "Data\\Npc.Dat");
  }
  void TearDown() override {
    delete FNpc;
    FNpc = nullptr;
  }
  ProgramFolder folder_;
};

TEST_F(NpcRecordFill, TheRecordOfTheIdFillsTheCharacter) {
  for (const bool keepHp : {false, true}) {
    THuman h;
    h.Hp = 7;
    h.MaxHp = 8;
    h.LoadNpcRecord(40041, keepHp);
    EXPECT_TRUE(h.Present);
    EXPECT_EQ(h.Id, 40041);
    EXPECT_EQ(h.NpcRecordNo, 1);
    EXPECT_EQ(h.Name, "Guard");
    EXPECT_EQ(h.NpcCategory, 12);
    EXPECT_EQ(h.LookNo, 17);
    EXPECT_EQ(h.LookByte, 3);
    EXPECT_EQ(h.HeadNo, 0);
    EXPECT_EQ(h.Element, 3);
    EXPECT_EQ(h.CartKind, 2);
    // Unless kept, both hit point fields take the low sixteen bits of the record's 0x00012345.
    EXPECT_EQ(h.Hp, keepHp ? 7 : 0x2345);
    EXPECT_EQ(h.MaxHp, keepHp ? 8 : 0x2345);
    EXPECT_EQ(h.Dyes[0], 1);
    EXPECT_EQ(h.Dyes[8], 9);
    EXPECT_EQ(h.Dyes[26], 4) << "group 3's last digit";
    EXPECT_EQ(h.Dyes[27], 9);
  }
}

TEST_F(NpcRecordFill, AnIdTheTableLacksChangesNothing) {
  THuman h;
  h.Id = 5;
  h.LoadNpcRecord(40042, false);
  EXPECT_FALSE(h.Present);
  EXPECT_EQ(h.Id, 5);
  EXPECT_TRUE(h.Name.empty());
}
}  // namespace
