// The placement of combatants: the place each takes, the 20-fighter limit, the cell and the
// facing, the mirror figure, the records that stand for others, the follower's data from its
// owner, the mode byte and the fighter placed dead.
#include <gtest/gtest.h>

#include <string>

#include "fight/attack.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "platform/codepage.h"
#include "tests/fight/fighter_fixture.h"
#include "tests/kit/message_text.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"

namespace {
constexpr uint16_t PlacedMonster = 7301;
constexpr uint16_t MirrorMonster = 7302;
constexpr uint16_t StandIn = 21001;
constexpr uint16_t Guard = 7303;

class Placement : public FighterTest {
 protected:
  void SetUp() override {
    FighterTest::SetUp();
    NpcEntry mirror = Monster(MirrorMonster, 1520);
    NpcEntry guard = Monster(Guard, 44);
    guard.kind = 4;
    Npcs({Monster(PlacedMonster, 5), mirror, Monster(StandIn, 9), guard});
    Field();
  }
  // Monsters on every cell of the rows, one after another.
  void FillMonsters(int32_t count) {
    for (int32_t i = 0; i < count; ++i)
      PlaceMonster(PlacedMonster, uint8_t(i / 5 % 4), uint8_t(i % 5));
  }
};

TEST_F(Placement, TheOwnPlayerTakesPlaceZeroAndTheOthersTheLowestFree) {
  EXPECT_EQ(PlaceMonster(PlacedMonster, 1, 0), 1);
  EXPECT_EQ(PlaceOwn(2, 2), 0);
  EXPECT_EQ(PlaceMonster(PlacedMonster, 1, 1), 2);
  EXPECT_EQ(FightField->PlacedCount, 3);
  // Place 0 taken: a second own placement takes the lowest free place from 1.
  EXPECT_EQ(PlaceOwn(3, 2), 3);
  EXPECT_EQ(FightField->PlacedCount, 4);
  // The own player object fights as a player, kind 2.
  EXPECT_EQ(At(0).Kind, 2);
  EXPECT_EQ(At(0).Id, OwnId);
}

TEST_F(Placement, AFighterStandsOnItsCellFacingTheOtherSide) {
  const int32_t own = PlaceOwn(2, 2);
  const int32_t enemy = PlaceMonster(PlacedMonster, 0, 4);
  struct TCase {
    int32_t place;
    uint8_t row, column, side, pose;
    TPoint at;
  };
  for (const TCase c :
       {TCase{own, 2, 2, 1, 16, {540, 420}}, TCase{enemy, 0, 4, 2, 17, {72, 312}}}) {
    const TFightHum& f = At(c.place);
    EXPECT_TRUE(f.InUse());
    EXPECT_EQ(f.Row, c.row);
    EXPECT_EQ(f.Column, c.column);
    EXPECT_EQ(f.Side, c.side);
    EXPECT_EQ(f.Pose, c.pose);
    EXPECT_EQ(f.Action, 16);
    EXPECT_EQ(f.X, c.at.X);
    EXPECT_EQ(f.Y, c.at.Y);
    EXPECT_EQ(f.TargetX, c.at.X);
    EXPECT_EQ(f.TargetY, c.at.Y);
    EXPECT_EQ(f.Commanded, 1);
    EXPECT_EQ(f.Hp, 80);
    EXPECT_EQ(f.MaxHp, 100);
    EXPECT_EQ(f.Level, 12);
    EXPECT_EQ(f.Element, 3);
    EXPECT_EQ(f.HomeState.Pose, c.pose);
    EXPECT_EQ(f.HomeState.Speed, FightSpeed);
    EXPECT_EQ(FightField->Cells[c.row][c.column].OccupantId, f.Id);
  }
}

// With 20 placed, a newcomer finds a place only once a fighter in its escape has been taken
// off; refused, it leaves the count as it was.
TEST_F(Placement, TheTwentiethPlacementIsTheLastUntilAnEscapedFighterLeaves) {
  PlaceOwn(2, 2);
  FillMonsters(19);
  ASSERT_EQ(FightField->PlacedCount, 20);
  EXPECT_EQ(FightField->PlaceFor(PlacedMonster, 6), 255);
  EXPECT_EQ(FightField->PlacedCount, 20);
  EXPECT_EQ(PlaceMonster(PlacedMonster, 3, 4), -1);
  EXPECT_FALSE(At(20).InUse());

  At(7).SetFightState(7);
  const uint8_t place = FightField->PlaceFor(PlacedMonster, 6);
  EXPECT_EQ(place, 7);
  EXPECT_FALSE(At(7).InUse());
  EXPECT_EQ(FightField->PlacedCount, 20);
}

TEST_F(Placement, TheMirrorFigureTakesTheLooksOfTheFighterFacingIt) {
  Player->BodyType = 1;
  Player->LookNo = 7;
  const int32_t own = PlaceOwn(2, 3);
  const int32_t mirror = PlaceMonster(MirrorMonster, 1, 3);
  const int32_t alone = PlaceMonster(MirrorMonster, 1, 4);
  EXPECT_EQ(At(mirror).BodyType, At(own).BodyType);
  EXPECT_EQ(At(mirror).LookNo, 7);
  // It stays itself for the server's messages.
  EXPECT_EQ(At(mirror).Id, MirrorMonster);
  EXPECT_EQ(At(mirror).Kind, 6);
  EXPECT_EQ(At(alone).LookNo, 520);
  EXPECT_EQ(At(alone).BodyType, 0);
}

TEST_F(Placement, RecordsThatStandForOthersAndUnknownRecords) {
  const int32_t p = PlaceMonster(37006, 0, 0);
  ASSERT_NE(p, -1);
  EXPECT_EQ(At(p).Id, StandIn);
  EXPECT_EQ(At(p).LookNo, 9);
  // A record the table lacks changes nothing of the fighter but what the server names: it
  // stands on its cell under its id, with the look and name of none.
  const int32_t unknown = PlaceMonster(7399, 0, 1);
  ASSERT_NE(unknown, -1);
  EXPECT_EQ(FightField->FighterAt(0, 1), unknown);
  EXPECT_EQ(At(unknown).Id, 7399);
  EXPECT_EQ(At(unknown).Kind, 6);
  EXPECT_EQ(At(unknown).LookNo, 0);
  EXPECT_EQ(At(unknown).Name, "");
  const uint8_t count = FightField->PlacedCount;
  // Cells off the grid place nothing.
  uint8_t mode = 2;
  FightField->PlaceNpc(PlacedMonster, 4, 0, 6, 0, false, Values(), mode);
  FightField->PlaceNpc(PlacedMonster, 0, 5, 6, 0, false, Values(), mode);
  FightField->PlaceHuman(*Player, 200, 1, 0, false, Values(), mode);
  EXPECT_EQ(FightField->PlacedCount, count);
  EXPECT_FALSE(At(0).InUse());
  EXPECT_FALSE(At(unknown + 1).InUse());
}

TEST_F(Placement, AFollowerTakesItsNameFromItsOwner) {
  ASSERT_TRUE(Player->AddFollower(1, Guard, false));
  Player->Followers[1]->SetName(cp874("ทหาร"));
  Player->Followers[1]->NameColour = 0;
  uint8_t mode = 2;
  FightField->PlaceNpc(Guard, 2, 1, 4, OwnId, false, Values(), mode);
  const int32_t p = Occupant(2, 1);
  ASSERT_NE(p, -1);
  EXPECT_EQ(At(p).Name, cp874("ทหาร"));
  EXPECT_EQ(At(p).Kind, 4);
  EXPECT_EQ(At(p).OwnerId, OwnId);
  EXPECT_EQ(At(p).NameMark, 1);
  // Without such a follower of the owner it keeps its record's name.
  FightField->PlaceNpc(Guard, 2, 0, 4, 9999, false, Values(), mode);
  EXPECT_EQ(At(Occupant(2, 0)).Name, "m7303");
}

TEST_F(Placement, APlacementWithoutEntryAtHpZeroLiesDown) {
  const int32_t dead = PlaceMonster(PlacedMonster, 0, 0, 0);
  EXPECT_EQ(At(dead).Action, 26);
  // An entrant is laid down by its entry, which the placement starts.
  const int32_t entering = PlaceMonster(PlacedMonster, 0, 1, 0, true);
  EXPECT_EQ(At(entering).Action, 26);
  EXPECT_TRUE(FightField->Attacks[size_t(entering)]->Running(5));
  EXPECT_FALSE(FightField->Attacks[size_t(dead)]->Running(5));
}

TEST_F(Placement, ModeFiveWaitsWithTheNoticeAndModeHundredBecomesFive) {
  uint8_t mode = 5;
  FightField->PlaceHuman(*Player, 2, 2, 0, false, Values(), mode);
  EXPECT_EQ(At(0).Waiting, 1);
  EXPECT_EQ(mode, 5);
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("โปรดรอรอบเริ่มต้นใหม่"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);

  Field();
  Px_MsgPanel->Lines.clear();
  mode = 100;
  FightField->PlaceHuman(*Player, 2, 2, 0, false, Values(), mode);
  EXPECT_EQ(mode, 5);
  EXPECT_EQ(At(0).Waiting, 0);
  EXPECT_EQ(ShownText(*Px_MsgPanel), "");
}
}  // namespace
