// The water war's map roles and ships through the dispatcher: the lake battlefield's roles of a
// map change (code 12) and what they turn on, the ship replies 15/13, 15/14 and 15/15 with a
// fixture NPC table; and the hull test of the pick-up by ship size and heading.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/wire_transport.h"
#include "games/water_battle_manage.h"
#include "games/water_manage.h"
#include "platform/files.h"
#include "tests/games/battle_map_fixture.h"
#include "tools/body_builder.h"
#include "tools/npc_writer.h"
#include "tools/program_folder.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/events/event_manage.h"
#include "world/map/map.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace water_manage_test {
constexpr int32_t OwnId = 4711;
// Two ships of the fixture's NPC table: a junk of the smallest hull (figure 1472, kind 1) and a
// frigate of size class 4 (figure 1475, kind 4).
constexpr uint16_t JunkNpc = 21, FrigateNpc = 22;

NpcEntry ShipEntry(uint16_t id, uint16_t figure, uint8_t kind) {
  NpcEntry e;
  e.name = "Ship";
  e.npcId = id;
  e.look = figure;
  e.hp = 100u + id;  // its low word: the sailors
  e.raw = {{62, kind}};
  return e;
}

// A map change as message 12 makes it, taken at once.
std::string MapChange(uint16_t mapNo) {
  return TBodyBuilder(12).I32(OwnId).U16(mapNo).U16(600).U16(600).U16(0);
}

class WaterShips : public BattleMapTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    SetUpMap(OwnId, {ShipEntry(JunkNpc, 1472, 1), ShipEntry(FrigateNpc, 1475, 4)});
  }
  static std::string OwnShip(uint16_t ship, uint8_t slot) {
    return TBodyBuilder(15, 15).U16(ship).U8(slot);
  }
};

struct RoleCase {
  const char* name;
  uint16_t mapNo;
  uint8_t role;
};
void PrintTo(const RoleCase& c, std::ostream* os) {
  *os << c.name;
}

TEST_F(WaterShips, AMapChangeTakesTheMapsRoleInTheLakeBattleAndTurnsTheShipInterfaceOn) {
  const RoleCase cases[] = {
      {"a sea map of group 3", 49422, 2},
      {"the head map of group 4", 49439, 1},
      {"below the first group", 49400, 0},
      {"the first sea map", 49401, 2},
      {"the last sea map of group 1", 49404, 2},
      {"past group 1's sea maps", 49405, 0},
      {"the head map of group 1", 49409, 1},
      {"the last sea map", 49444, 2},
      {"the last head map", 49449, 1},
      {"past the last group", 49450, 0},
      {"a plain map", 12000, 0},
  };
  for (const RoleCase& c : cases) {
    SCOPED_TRACE(c.name);
    Player->ShipStopped = 0;
    Receive(MapChange(c.mapNo));
    ASSERT_EQ(Player->MapNo, c.mapNo);
    EXPECT_EQ(Player->MapMode, c.role);
    EXPECT_EQ(Player->InWaterWar(), c.role == 1 || c.role == 2);
    EXPECT_EQ(Player->AtSea, c.role != 0 ? 1 : 0);
    EXPECT_EQ(Player->ShipStopped, 1) << "a new map leaves the ship lying still";
  }
  // The empty entries of the table hold map id 0, which is no battlefield's map (a map change
  // never names it; an entry, code 3, may).
  EXPECT_EQ(Nz_WaterBattleManage->RoleOf(0), 0);
}

TEST_F(WaterShips, AMapChangeWithoutAFightingShipEmptiesTheShipRecordAndDropsTheTarget) {
  Receive(MapChange(49401));
  Receive(OwnShip(JunkNpc, 1));
  Player->WaterTargetKind = 2;
  Player->WaterTargetIndex = 7;
  Receive(MapChange(49402));
  EXPECT_EQ(Player->ShipNpcId, JunkNpc) << "the fighting ship stays boarded";
  EXPECT_EQ(Player->WaterTargetKind, 0);
  EXPECT_EQ(Player->WaterTargetIndex, 0);
  Receive(OwnShip(JunkNpc, 0));
  Receive(MapChange(12000));
  EXPECT_EQ(Player->ShipNpcId, 0);
  EXPECT_EQ(Player->ShipFigure, 0u);
  EXPECT_EQ(Player->AtSea, 0);
}

struct OwnShipCase {
  const char* name;
  uint16_t mapNo;
  std::string body;
  uint16_t npc;
  uint32_t figure;
  uint8_t slot;
  uint8_t atSea;
};
void PrintTo(const OwnShipCase& c, std::ostream* os) {
  *os << c.name;
}

TEST_F(WaterShips, TheOwnShipIsBoardedAndOnABattlefieldTurnsTheShipInterfaceOn) {
  const OwnShipCase cases[] = {
      {"on a sea map", 49401, OwnShip(JunkNpc, 1), JunkNpc, 1472, 1, 1},
      {"on a head map", 49409, OwnShip(FrigateNpc, 2), FrigateNpc, 1475, 2, 1},
      {"on a plain map", 12000, OwnShip(JunkNpc, 3), JunkNpc, 1472, 3, 0},
      {"without its slot", 49401, TBodyBuilder(15, 15).U16(FrigateNpc), FrigateNpc, 1475, 0, 1},
      {"a ship the table lacks", 49401, OwnShip(99, 4), 0, 0, 4, 1},
  };
  for (const OwnShipCase& c : cases) {
    SCOPED_TRACE(c.name);
    Receive(MapChange(c.mapNo));
    Player->AtSea = 7;
    Receive(c.body);
    EXPECT_EQ(Player->ShipNpcId, c.npc);
    EXPECT_EQ(Player->ShipFigure, c.figure);
    EXPECT_EQ(Player->CurrentShip, c.slot);
    EXPECT_EQ(Player->AtSea, c.atSea);
    Receive(OwnShip(0, 5));
  }
}

TEST_F(WaterShips, NoOwnShipEmptiesTheShipRecordAndLeavesTheShipInterfaceAsItIs) {
  Receive(MapChange(49401));
  Receive(OwnShip(FrigateNpc, 2));
  ASSERT_EQ(Player->ShipKind, 4);
  ASSERT_EQ(Player->SailorMax, 100 + FrigateNpc);
  Receive(OwnShip(0, 0));
  EXPECT_EQ(Player->ShipNpcId, 0);
  EXPECT_EQ(Player->ShipFigure, 0u);
  EXPECT_EQ(Player->ShipKind, 0);
  EXPECT_EQ(Player->SailorMax, 0);
  EXPECT_EQ(Player->AtSea, 1);
  EXPECT_EQ(Player->CurrentShip, 2);
}

TEST_F(WaterShips, ShipListsBoardThePlayersInTheTableAndSkipTheOthers) {
  constexpr int32_t First = 5001, Second = 5002, Elsewhere = 5003;
  TPlayers* first = HumManage->EnterPlayer(First);
  TPlayers* second = HumManage->EnterPlayer(Second);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The pairs to the end; the last one is cut short and is no pair.
  Receive(TBodyBuilder(15, 13)
              .I32(First)
              .U16(JunkNpc)
              .I32(Elsewhere)
              .U16(FrigateNpc)
              .I32(Second)
              .U16(FrigateNpc)
              .I32(OwnId)
              .U8(JunkNpc));
  EXPECT_EQ(first->ShipNpcId, JunkNpc);
  EXPECT_EQ(first->ShipFigure, 1472u);
  EXPECT_EQ(second->ShipNpcId, FrigateNpc);
  EXPECT_EQ(second->ShipKind, 4);
  EXPECT_EQ(Player->ShipNpcId, 0) << "the local player is in no pair that is whole";

  Receive(TBodyBuilder(15, 14).I32(First).U16(FrigateNpc));
  EXPECT_EQ(first->ShipNpcId, FrigateNpc);
  Receive(TBodyBuilder(15, 14).I32(Elsewhere).U16(JunkNpc));
  EXPECT_EQ(first->ShipNpcId, FrigateNpc);
  EXPECT_EQ(second->ShipNpcId, FrigateNpc);
  // A short body: the missing ship id reads as 0, a ship the table lacks.
  Receive(TBodyBuilder(15, 14).I32(Second));
  EXPECT_EQ(second->ShipNpcId, FrigateNpc);
}

// The hull round the local player at (1000, 800): a map point, the ship's figure (its size
// class) and the heading, inside or not.
struct HullCase {
  const char* name;
  uint32_t figure;
  uint8_t heading;
  int32_t x, y;
  bool inside;
};
void PrintTo(const HullCase& c, std::ostream* os) {
  *os << c.name;
}

class WaterHull : public ::testing::TestWithParam<HullCase> {
 protected:
  void SetUp() override {
    Player = new TPlayer;
    WaterManage = new TWaterManage;
    Player->PlaceAt(1000, 800);
  }
  void TearDown() override {
    delete WaterManage;
    WaterManage = nullptr;
    delete Player;
    Player = nullptr;
  }
};

TEST_P(WaterHull, APointLiesInTheHullBySizeAndHeading) {
  const HullCase& c = GetParam();
  Player->ShipFigure = c.figure;
  Player->RestPose = c.heading;
  EXPECT_EQ(WaterManage->PointInHull(c.x, c.y), c.inside);
}

INSTANTIATE_TEST_SUITE_P(
    Hulls, WaterHull,
    ::testing::Values(
        // Size class 1, heading 0: 32 long and 16 wide; the box's edges count on all sides.
        HullCase{"Class1UpBottomRightCorner", 1472, 0, 1008, 816, true},
        HullCase{"Class1UpTopLeftCorner", 1472, 0, 992, 784, true},
        HullCase{"Class1UpPastTheBeam", 1472, 0, 1009, 800, false},
        HullCase{"Class1UpPastTheStern", 1472, 0, 1000, 817, false},
        HullCase{"Class1DownAsUp", 1472, 4, 992, 816, true},
        // Heading 2: 60 long and 12 wide.
        HullCase{"Class1LeftBowEdge", 1472, 2, 1030, 806, true},
        HullCase{"Class1LeftPastTheBow", 1472, 2, 1031, 800, false},
        HullCase{"Class1LeftPastTheBeam", 1472, 2, 1000, 807, false},
        // Size class 3, horizontal: 75 long, half of it rounded to the even 38.
        HullCase{"Class3RightHalfLengthRoundedEven", 1474, 6, 1038, 800, true},
        HullCase{"Class3RightPastIt", 1474, 6, 1039, 800, false},
        HullCase{"Class3RightSternCorner", 1474, 6, 962, 810, true},
        // Size class 2 lies 10 lower: 38 long and 22 wide round (1000, 810).
        HullCase{"Class2UpLowered", 1473, 0, 1000, 829, true},
        HullCase{"Class2UpTopMoved", 1473, 0, 1000, 790, false},
        HullCase{"Class2UpBeamEdge", 1473, 0, 1011, 810, true},
        HullCase{"Class2UpPastTheBeam", 1473, 0, 1012, 810, false},
        // Size class 4 lies 5 lower across, not along: 78 by 20 round (1000, 805).
        HullCase{"Class4LeftLowerEdge", 1475, 2, 1039, 815, true},
        HullCase{"Class4LeftAboveIt", 1475, 2, 1000, 794, false},
        HullCase{"Class4UpNotMoved", 1475, 0, 1000, 771, true},
        // Size classes 5 and 6: 70 by 46 upright; another figure is class 1.
        HullCase{"Class5UpCorner", 1476, 0, 1023, 835, true},
        HullCase{"Class6DownCorner", 1477, 4, 977, 765, true},
        HullCase{"OtherFigureIsClass1", 1478, 0, 1009, 800, false},
        // Diagonal headings: the corners lie along the two slopes of the class, and inside the
        // box a point must also lie between the sides through two opposite corners. Class 1,
        // heading 1: corners (974, 798), (988, 788), (1026, 802), (1012, 812).
        HullCase{"Class1UpLeftCentre", 1472, 1, 1000, 800, true},
        HullCase{"Class1UpLeftCorner", 1472, 1, 974, 798, true},
        HullCase{"Class1UpLeftBoxCorner", 1472, 1, 974, 788, false},
        HullCase{"Class1UpLeftBesideTheBow", 1472, 1, 1020, 790, false},
        HullCase{"Class1DownRightBesideTheStern", 1472, 5, 988, 788, true},
        HullCase{"Class1UpRightBow", 1472, 7, 1020, 790, true},
        // Class 1, heading 3 lies 5 higher: corners (976, 802), (990, 808), (1024, 788),
        // (1010, 782).
        HullCase{"Class1DownLeftRaisedCentre", 1472, 3, 1000, 795, true},
        HullCase{"Class1DownLeftOffTheSide", 1472, 3, 1012, 812, false},
        HullCase{"Class4DownLeftCorner", 1475, 3, 962, 812, true},
        HullCase{"Class4DownLeftPastTheBow", 1475, 3, 1040, 798, false}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace water_manage_test
