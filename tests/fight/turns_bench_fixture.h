#pragma once
// The turn's message naming a family's skills, through the dispatcher onto the effect bench's
// field: each skill plays its effect; cut at every length, with lying counts and lengths, with
// cells off the grid and with their actors at themselves, it starts what it can read, reads
// nothing outside and every runner is idle again within the limit, its fighters back on their
// cells.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/protocol.h"
#include "core/wire_transport.h"
#include "fight/attack.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "tests/fight/effect_bench_fixture.h"
#include "tools/turn_record_writer.h"

// A game skill and the effect it plays.
struct TTurnSkill {
  uint16_t skill;
  uint16_t effect;
};

class TurnsBench : public EffectBench {
 protected:
  static constexpr uint8_t HpKind = 25;
  void SetUp() override {
    EffectBench::SetUp();
    ASSERT_NO_FATAL_FAILURE(Stand());
    FCtrl->DispatchHold = 0;
  }
  void Receive(const std::string& message) {
    FCtrl->DispatchHold = 0;
    FConnect->Receive(uint8_t(message[0]), message.substr(1));
  }
  bool AllIdle() const {
    for (int32_t p = 0; p < FighterPlaces; ++p)
      if (FightField->Attacks[size_t(p)]->Number != 0) return false;
    return true;
  }
  static TurnEntry Hit(uint8_t row, uint8_t column, uint16_t value) {
    TurnEntry e;
    e.row = row;
    e.column = column;
    e.results = {{HpKind, value, 1}};
    return e;
  }
  static TurnAction Act(uint8_t row, uint8_t column, uint16_t skill,
                        std::vector<TurnEntry> entries) {
    TurnAction a;
    a.row = row;
    a.column = column;
    a.skill = skill;
    a.variant = 2;
    a.entries = std::move(entries);
    return a;
  }
  // Plays until every runner is idle; the fighters stand on their cells again.
  void SettlesWithinTheLimit() {
    ASSERT_TRUE(TickUntil([&] { return AllIdle(); })) << "a runner never went idle";
    Tick();
    for (int32_t p = 0; p < FighterPlaces; ++p) {
      const TFightHum* f = FightField->Fighter(p);
      if (!f || !f->InUse() || f->Exiting) continue;
      const TPoint cell = f->GetCellPoint();
      EXPECT_EQ(f->X, cell.X) << "place " << p;
      EXPECT_EQ(f->Y, cell.Y) << "place " << p;
    }
    EXPECT_EQ(FightField->ShakeScreen, 0);
    EXPECT_EQ(FightField->DarkenOn, 0);
  }

  void EachSkillPlaysItsEffect(std::span<const TTurnSkill> skills) {
    for (const TTurnSkill& c : skills) {
      SCOPED_TRACE(c.skill);
      ASSERT_NO_FATAL_FAILURE(Stand());
      Receive(TurnMessage({Act(2, 2, c.skill, {Hit(1, 2, 10), Hit(1, 3, 5)})}));
      Tick();
      const TAttack& runner = RunnerOf(PlaceAt(2, 2));
      EXPECT_EQ(runner.Number, c.effect);
      ASSERT_NO_FATAL_FAILURE(SettlesWithinTheLimit());
      EXPECT_EQ(Violations(), std::vector<std::string>{});
    }
  }

  void CutAtEveryLength(std::span<const TTurnSkill> skills) {
    for (const TTurnSkill& c : skills) {
      SCOPED_TRACE(c.skill);
      const std::string whole = TurnMessage({Act(2, 2, c.skill, {Hit(1, 2, 10), Hit(1, 3, 5)}),
                                             Act(0, 2, c.skill, {Hit(2, 2, 1), Hit(3, 1, 1)})});
      for (size_t length = 2; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        Receive(whole.substr(0, length));
        Tick();
      }
      ASSERT_NO_FATAL_FAILURE(SettlesWithinTheLimit());
    }
  }

  void LyingTurnsDoNoHarm(std::span<const TTurnSkill> skills) {
    for (const TTurnSkill& c : skills) {
      SCOPED_TRACE(c.skill);
      TurnAction longer = Act(2, 2, c.skill, {Hit(1, 2, 10)});
      longer.length = 65535;
      TurnAction shorter = Act(2, 2, c.skill, {Hit(1, 2, 10)});
      shorter.length = 2;
      TurnAction many = Act(1, 2, c.skill, {Hit(2, 2, 1)});
      many.entryCount = 255;
      TurnEntry lyingResults = Hit(2, 1, 3);
      lyingResults.count = 255;
      const std::vector<std::vector<TurnAction>> turns = {
          {longer},
          {shorter, Act(1, 3, c.skill, {Hit(2, 3, 1)})},
          {many},
          {Act(2, 2, c.skill, {lyingResults})},
          {Act(9, 200, c.skill, {Hit(255, 255, 7)})},
          {Act(1, 1, c.skill, {Hit(9, 9, 7), Hit(1, 1, 2)})},
          // The fallen monster and the own player at themselves.
          {Act(0, 4, c.skill, {Hit(0, 4, 3)})},
          {Act(2, 2, c.skill, {Hit(2, 2, 3)})},
      };
      for (size_t i = 0; i < turns.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NO_FATAL_FAILURE(Stand());
        Receive(TurnMessage(turns[i]));
        ASSERT_NO_FATAL_FAILURE(SettlesWithinTheLimit());
      }
    }
  }
};
