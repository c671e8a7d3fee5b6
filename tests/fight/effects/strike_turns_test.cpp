// The turns that name the skills of the strikes, the drawer and its kin, the snakes, the throws,
// the seas, the swords and the scarf waves, through the dispatcher on the effect bench: cut at
// every length, with lying counts and cells off the grid, every runner is idle again within the
// limit and the field is left as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/protocol.h"
#include "fight/attack.h"
#include "fight/effect_table.h"
#include "fight/fight_field.h"
#include "fight/turn_playback.h"
#include "tests/fight/effect_bench_fixture.h"
#include "tools/turn_record_writer.h"

namespace {
// The game skills of these effects (the fire and wind swords have none: the bench starts them).
constexpr uint16_t StrikeTurnSkills[] = {10028, 10033, 10034, 11027, 11032, 11034, 12031,
                                         12032, 12033, 13029, 13030, 14042, 14044, 14054,
                                         21013, 21014, 21015, 21021, 21022, 21029, 21030};

class StrikeTurns : public EffectBench {
 protected:
  static TurnEntry Entry(uint8_t row, uint8_t column, uint16_t hp, uint8_t reaction = 0) {
    TurnEntry e;
    e.row = row;
    e.column = column;
    e.reaction = reaction;
    e.results = {{25, hp, 1}};
    return e;
  }
  static TurnAction Action(uint8_t row, uint8_t column, uint16_t skill,
                           std::vector<TurnEntry> entries) {
    TurnAction a;
    a.row = row;
    a.column = column;
    a.skill = skill;
    a.entries = std::move(entries);
    return a;
  }
  // The message from its sub-code on, as the dispatcher hands it over.
  void Receive(const std::string& whole, size_t length) {
    FConnect->Receive(50, whole.substr(1, length - 1));
  }
  // Every runner idle within the limit.
  bool AllIdle() {
    return TickUntil([&] {
      for (int32_t p = 0; p < FighterPlaces; ++p)
        if (FightField->Attacks[size_t(p)]->Number != 0) return false;
      return true;
    });
  }
};

// One case per skill, so that the test program's shards share them.
class StrikeTurnCuts : public StrikeTurns, public ::testing::WithParamInterface<uint16_t> {};

TEST_P(StrikeTurnCuts, EachSkillNamedInTurnsCutAtEveryLengthEndsAndLeavesTheField) {
  const uint16_t skill = GetParam();
  const TSkillEffect* e = EffectOfSkill(skill);
  ASSERT_NE(e, nullptr);
  ASSERT_NE(EffectOps(e->Effect), nullptr) << "effect " << e->Effect;
  const std::string whole =
      TurnMessage({Action(2, 2, skill, {Entry(1, 2, 10, 2), Entry(1, 1, 5), Entry(0, 2, 5)})});
  // From the sub-code on: the code byte alone names no handler. Each cut on a field seated
  // anew, so that no fighter has lost its hit points to an earlier one.
  for (size_t length = 2; length <= whole.size(); ++length) {
    SCOPED_TRACE(length);
    ASSERT_NO_FATAL_FAILURE(Stand());
    Receive(whole, length);
    ASSERT_TRUE(AllIdle()) << "a runner is still busy";
    Tick();
    // The cut turns leave results only where whole entries reached the fighters; what they
    // left is applied when their effects went.
    for (const std::string& v : Violations())
      EXPECT_EQ(v.find("off its cell"), std::string::npos) << v;
  }
  ASSERT_NO_FATAL_FAILURE(Stand());
  Receive(whole, whole.size());
  Tick();
  EXPECT_EQ(RunnerOf(PlaceAt(2, 2)).Number, e->Effect) << "the whole turn plays its effect";
  ASSERT_TRUE(AllIdle());
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Skills, StrikeTurnCuts, ::testing::ValuesIn(StrikeTurnSkills));

TEST_F(StrikeTurns, LyingCountsAndCellsOffTheGridReadNothingOutside) {
  for (uint16_t skill : StrikeTurnSkills) {
    SCOPED_TRACE(skill);
    TurnAction manyEntries = Action(2, 2, skill, {Entry(1, 2, 10)});
    manyEntries.entryCount = 255;
    TurnAction longer = Action(2, 2, skill, {Entry(1, 3, 10)});
    longer.length = 65535;
    TurnAction offGrid = Action(2, 2, skill, {Entry(255, 255, 10), Entry(9, 200, 10)});
    TurnEntry lyingResults = Entry(1, 1, 3);
    lyingResults.count = 255;
    const TurnAction lying = Action(0, 1, skill, {lyingResults});
    for (const TurnAction& a : {manyEntries, longer, offGrid, lying}) {
      ASSERT_NO_FATAL_FAILURE(Stand());
      const std::string whole = TurnMessage({a});
      Receive(whole, whole.size());
      ASSERT_TRUE(AllIdle()) << "a runner is still busy";
    }
  }
}
}  // namespace
