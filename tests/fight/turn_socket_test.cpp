// A turn as the server sends it: 50/1 over the scripted server's socket into the real client
// window, whose frame loop dispatches it onto the running fight.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/settings.h"
#include "core/wire_transport.h"
#include "fight/attack.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "platform/application.h"
#include "tests/fight/fight_socket_fixture.h"
#include "tools/character_message_writer.h"
#include "tools/fight_message_writer.h"
#include "tools/npc_writer.h"
#include "tools/scripted_server.h"
#include "tools/turn_record_writer.h"

namespace {
constexpr int32_t TurnSocketOwnId = 6200;
constexpr uint16_t TurnSocketWolf = 31101;
constexpr uint16_t TurnSocketCar = 37009;
constexpr uint16_t TurnSocketBoar = 31102;

// An hp of 0 puts the fighter on the field already fallen, as both tests do with the boar.
FightCombatant TurnSocketRecord(uint8_t kind, int32_t id, uint8_t row, uint8_t column,
                                uint16_t hp) {
  return CellCombatant(1, kind, id, row, column, hp);
}

TurnEntry TurnSocketEntry(uint8_t row, uint8_t column, uint8_t outcome,
                          std::vector<TurnResult> results) {
  TurnEntry e;
  e.row = row;
  e.column = column;
  e.outcome = outcome;
  e.results = std::move(results);
  return e;
}

// Skill, length and entryCount stay at TurnAction's defaults. The first test relies on the shared
// skill default, and the second overwrites length afterwards.
TurnAction TurnSocketAction(uint8_t row, uint8_t column, std::vector<TurnEntry> entries) {
  TurnAction a;
  a.row = row;
  a.column = column;
  a.entries = std::move(entries);
  return a;
}

// The own id given to the base is the one both tests put in their first combatant record, so the
// two have to change together.
class TurnOverTheSocket : public FightSocketTest {
 protected:
  TurnOverTheSocket() : FightSocketTest(TurnSocketOwnId) {}
  void Prepare() override {
    std::vector<NpcEntry> npcs;
    // Lists the three NPCs the tests place, under the same kind 6 that their combatant records
    // carry.
    for (const uint16_t id : {TurnSocketWolf, TurnSocketCar, TurnSocketBoar}) {
      NpcEntry e;
      e.npcId = id;
      e.name = "n" + std::to_string(id);
      e.kind = 6;
      e.look = 301;
      npcs.push_back(e);
    }
    const std::vector<uint8_t> file = NpcFile(npcs);
    // Built from the iterator range, so zero bytes in the table do not end the string early.
    folder_.Write("Data/Npc.Dat", std::string(file.begin(), file.end()));
  }
};

TEST_F(TurnOverTheSocket, TheTurnsRecordsAreKeptOnTheirActors) {
  server_->Reply(FightStartMessage(
      3, 0,
      {TurnSocketRecord(2, TurnSocketOwnId, 2, 2, 90),
       TurnSocketRecord(6, TurnSocketWolf, 1, 2, 90), TurnSocketRecord(6, TurnSocketCar, 1, 3, 90),
       TurnSocketRecord(6, TurnSocketBoar, 0, 1, 0)}));
  // The null test comes first because the field does not exist until the start message is
  // dispatched. The turn waits for this, as the references below are taken through FightField.
  ASSERT_TRUE(FramesUntil([] { return FightField != nullptr && FCtrl->DispatchHold == 0; }));
  server_->Reply(TurnMessage({
      TurnSocketAction(
          2, 2,
          {TurnSocketEntry(1, 2, 1, {{25, 30, 1}, {26, 4, 1}}), TurnSocketEntry(1, 3, 0, {})}),
      TurnSocketAction(1, 3, {TurnSocketEntry(2, 2, 1, {{25, 12, 1}})}),
      TurnSocketAction(0, 1, {TurnSocketEntry(2, 2, 1, {{25, 50, 1}})}),
  }));
  // Places follow the order of the start message: own player 0, wolf 1, car 2, boar 3.
  const TFightHum& own = *FightField->Fighter(0);
  const TFightHum& car = *FightField->Fighter(2);
  const TFightHum& boar = *FightField->Fighter(3);
  ASSERT_EQ(car.Id, TurnSocketCar);
  ASSERT_EQ(boar.Id, TurnSocketBoar);
  // Stops at the first frame with queued records, since a played attack empties the queue. One
  // message carries all three actions, so the car and boar are checked without another wait.
  ASSERT_TRUE(FramesUntil([&] { return !own.Effects.empty(); }));
  ASSERT_EQ(own.Effects.size(), 2u);
  EXPECT_EQ(own.Effects[0].Skill, 10000);
  // The first entry's two results, 30 and 4, share one record, so Values[1] is 4. The second entry
  // has no results but still gets its own record.
  EXPECT_EQ(own.Effects[0].Count, 2);
  EXPECT_EQ(own.Effects[0].Values[1], 4);
  EXPECT_EQ(own.Effects[1].Column, 3);
  EXPECT_EQ(own.Effects[1].Outcome, 0);
  ASSERT_EQ(car.Effects.size(), 1u);
  EXPECT_EQ(car.Effects[0].Skill, 16001) << "the siege car strikes with its own attack";
  ASSERT_EQ(boar.Effects.size(), 1u) << "a dead actor's records are kept";
  EXPECT_EQ(boar.Effects[0].Values[0], 50);
  // The car's 12 and the boar's 50 are both queued against this fighter, yet its 90 is untouched.
  EXPECT_EQ(own.Hp, 90) << "nothing is applied before a hit";
}

// A record whose length cuts its second entry short: the normal attack plays on what was whole,
// applies it in full and leaves nothing queued; the bytes after the cut are no record.
TEST_F(TurnOverTheSocket, AnAttackWhoseRecordIsCutShortPlaysWhatWasWhole) {
  server_->Reply(FightStartMessage(
      3, 0,
      {TurnSocketRecord(2, TurnSocketOwnId, 2, 2, 90),
       TurnSocketRecord(6, TurnSocketWolf, 1, 2, 90), TurnSocketRecord(6, TurnSocketCar, 1, 3, 90),
       TurnSocketRecord(6, TurnSocketBoar, 0, 1, 0)}));
  ASSERT_TRUE(FramesUntil([] { return FightField != nullptr && FCtrl->DispatchHold == 0; }));
  TurnAction cut = TurnSocketAction(
      2, 2, {TurnSocketEntry(1, 2, 1, {{25, 30, 1}}), TurnSocketEntry(1, 3, 1, {{25, 5, 1}})});
  // The record's head, the first entry whole and four bytes of the second.
  cut.length = 6 + 9 + 4;
  // The second entry also needs 9 bytes, so the whole record would take 24 and a length of 19 ends
  // inside it.
  server_->Reply(TurnMessage({cut}));
  const TFightHum& own = *FightField->Fighter(0);
  const TFightHum& wolf = *FightField->Fighter(1);
  const TFightHum& car = *FightField->Fighter(2);
  ASSERT_EQ(wolf.Id, TurnSocketWolf);
  // The runner is idle at 0 before the turn too, so waiting for 0 alone would pass before the
  // attack began.
  ASSERT_TRUE(FramesUntil([&] { return FightField->Attacks[0]->Number == 1; }));
  ASSERT_TRUE(FramesUntil([&] { return FightField->Attacks[0]->Number == 0; }));
  EXPECT_TRUE(own.Effects.empty());
  // The whole entry takes 30 from 90. Had the cut entry been applied, the car below would stand at
  // 85.
  EXPECT_EQ(wolf.Hp, 60);
  EXPECT_EQ(car.Hp, 90);
  // The attacker must end on its own cell's point once the attack is over.
  EXPECT_EQ(own.X, own.GetCellPoint().X);
  EXPECT_EQ(own.Y, own.GetCellPoint().Y);
}
}  // namespace
