#pragma once
// The turn's messages naming a family's game skills, through the dispatcher onto the bench's
// field: cut at every length, with lying counts and lengths, with cells off the grid and with their
// actors at themselves, they start what they can read, read nothing outside and every runner is
// idle again within the limit, its fighters back on their cells. Each family's file names its
// skills in a list of its own, and the tests run through each list.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/protocol.h"
#include "core/wire_transport.h"
#include "fight/attack.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "tests/fight/effect_bench_fixture.h"
#include "tools/turn_record_writer.h"

// A game skill and the effect it plays.
struct TSkillTurnCase {
  uint16_t skill;
  uint16_t effect;
};
// A family's skills.
struct TSkillTurnList {
  const char* name;
  std::span<const TSkillTurnCase> skills;
};
inline void PrintTo(const TSkillTurnList& list, std::ostream* os) {
  *os << list.name;
}

class SkillTurns : public EffectBench, public ::testing::WithParamInterface<TSkillTurnList> {
 protected:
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
    e.results = {{HpStat, value, 1}};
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
};
