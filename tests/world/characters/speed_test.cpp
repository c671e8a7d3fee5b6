// What a mount or a ship adds to the walking speed, by the rules in their order, and the frame
// interval of a walking mount.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "platform/files.h"
#include "tools/npc_writer.h"
#include "tools/program_folder.h"
#include "world/characters/follow_npc.h"
#include "world/characters/horse.h"
#include "world/characters/human.h"
#include "world/characters/players.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace {
// Checks the speed arithmetic on bare characters, with no map, clock or message. SetUp writes a
// table of two NPC records and loads it into FNpc, where the level and ship rules look up their
// numbers; id 9999 is in neither record. The first test passes plain numbers to FigureSpeedBonus,
// and the second reaches the bonus through a horse, an owner or a ship. The last one checks the
// frame interval by look and category.
constexpr uint16_t Level9Npc = 8201;  // level 9
constexpr uint16_t ShipNpc = 8202;    // sailing value 30 at offset 60

class Speed : public ::testing::Test {
 protected:
  void SetUp() override {
    NpcEntry levelled;
    levelled.npcId = Level9Npc;
    levelled.level = 9;
    NpcEntry ship;
    ship.npcId = ShipNpc;
    // Raw bytes are set by offset, low byte first: 30 and 0 make the value 30.
    ship.raw = {{60, 30}, {61, 0}};
    folder_.Write("Data\\Npc.Dat", NpcFile({levelled, ship}));
    FNpc = new TFNpc;
    FNpc->LoadFromFile(AppPath + "Data\\Npc.Dat");
    Player = new TPlayer;
  }
  void TearDown() override {
    delete Player;
    Player = nullptr;
    delete FNpc;
    FNpc = nullptr;
  }
  // Assigning Horse frees a horse the character had before.
  static void Ride(THuman& h, uint32_t figure, uint8_t lookByte, uint32_t npc, uint32_t speedNpc) {
    h.RidingMount = 1;
    h.Horse = std::make_unique<THorse>();
    h.Horse->Figure = figure;
    h.Horse->LookByte = lookByte;
    h.Horse->NpcId = npc;
    h.Horse->SpeedNpcId = speedNpc;
  }
  ProgramFolder folder_;
};

struct FigureCase {
  uint32_t figure;
  int8_t lookByte;
  uint16_t npc;
  double bonus;
};
// gtest finds this by the argument's namespace, so it has to stay beside FigureCase.
void PrintTo(const FigureCase& c, std::ostream* os) {
  *os << "figure " << c.figure << " look byte " << int(c.lookByte);
}

TEST_F(Speed, FigureBonusesByLookByteThenFigure) {
  Player->SailLevel = 20;
  // A look byte other than 0 decides before the figure: 1 and 20 give -0.02, 3 and 19 give -0.08,
  // 21 and -3 give 0. With 0 the figure decides. The level rule is 0.04 + 0.0007 x (level - 5),
  // and a missing record counts as level 0, hence the -5. The ship rule is 0.02 + 0.0007 x 26 x
  // (SailLevel - sailing value): 20 - 30 = -10, or 20 - 0 without a record.
  const FigureCase cases[] = {
      {1091, 1, 0, -0.02},
      {1001, 20, 0, -0.02},
      {1001, 3, 0, -0.08},
      {1472, 19, 0, -0.08},
      {1091, 21, 0, 0},
      {1091, -3, 0, 0},
      {1091, 0, 0, 0.02},
      {1133, 0, 0, 0.02},
      {1125, 0, 0, 0},
      {1583, 0, 0, 0},
      {1001, 0, Level9Npc, 0.04 + 0.0007 * 4},
      {1670, 0, 9999, 0.04 - 0.0007 * 5},
      {1643, 0, Level9Npc, 0.04 + 0.0007 * 4},
      {1472, 0, ShipNpc, 0.02 - 0.0007 * 26 * 10},
      {1477, 0, 9999, 0.02 + 0.0007 * 26 * 20},
      {1478, 0, ShipNpc, 0},
  };
  for (const FigureCase& c : cases)
    EXPECT_DOUBLE_EQ(Player->FigureSpeedBonus(c.figure, c.lookByte, c.npc), c.bonus)
        << ::testing::PrintToString(c);
}

TEST_F(Speed, MountAndShipBonusesByTheirRules) {
  TPlayers rider;
  rider.Kind = 2;
  Ride(rider, 1091, 3, 0, 0);
  EXPECT_DOUBLE_EQ(rider.MountSpeedBonus(), -0.08) << "look byte 3 decides whatever the figure";
  rider.Horse->LookByte = 0;
  rider.Horse->Figure = 1001;
  // This id has no record and would give 0.04 - 0.0007 x 5, so the result below can come only from
  // SpeedNpcId.
  rider.Horse->NpcId = 9999;
  rider.Horse->SpeedNpcId = Level9Npc;
  EXPECT_DOUBLE_EQ(rider.MountSpeedBonus(), 0.04 + 0.0007 * 4) << "the speed NPC's level";
  rider.FightState = 1;
  EXPECT_DOUBLE_EQ(rider.MountSpeedBonus(), 0) << "no mount bonus in a fight";

  // A follower takes its owner's mount, in a fight too.
  TFollowNpc follower(-1, &rider);
  EXPECT_DOUBLE_EQ(follower.MountSpeedBonus(), 0.04 + 0.0007 * 4);
  // The horse object stays; clearing the flag is enough to end the bonus for the follower too.
  rider.RidingMount = 0;
  EXPECT_DOUBLE_EQ(follower.MountSpeedBonus(), 0);

  // In a sea battle the ship decides, and an event NPC's own figure.
  Player->MapMode = 2;
  rider.FightState = 0;
  rider.ShipFigure = 1472;
  rider.ShipNpcId = ShipNpc;
  // Equal to the ship's sailing value 30, so the ship rule adds nothing to its 0.02.
  rider.SailLevel = 30;
  EXPECT_DOUBLE_EQ(rider.MountSpeedBonus(), 0.02);
  rider.ShipSpeedClass = 9;
  EXPECT_DOUBLE_EQ(rider.MountSpeedBonus(), -0.08);
  THuman npc;
  npc.Kind = 3;
  npc.LookNo = 92;
  EXPECT_DOUBLE_EQ(npc.MountSpeedBonus(), 0.02) << "figure 1092";
}

TEST_F(Speed, MountFrameIntervals) {
  struct Case {
    uint16_t look;
    uint8_t category;
    uint32_t ms;
  };
  // Looks 91, 102 and 133 give 40 ms in the categories tried, and 0 and 10 differ from look 125 in
  // the same category 3. For looks 1, 125 and 134 the category decides: 1 and 20 give 200, 3 and
  // 19 give 300, 0 and 21 give 100.
  for (const Case& c : {Case{0, 3, 100}, Case{10, 3, 50}, Case{91, 0, 40}, Case{102, 3, 40},
                        Case{133, 9, 40}, Case{125, 3, 300}, Case{125, 20, 200}, Case{1, 1, 200},
                        Case{1, 19, 300}, Case{1, 21, 100}, Case{134, 0, 100}})
    EXPECT_EQ(THuman::MountFrameInterval(c.look, c.category), c.ms)
        << c.look << "/" << int(c.category);
}
}  // namespace
