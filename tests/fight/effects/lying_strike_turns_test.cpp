// The strikes, volleys, punches, god water and the elephants as a server's turn may name them:
// 50/1 through the dispatcher onto the bench's field, whole, cut at every length, with lying
// counts and lengths and cells off the grid. Nothing reads outside the body, and every runner is
// idle again within the limit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/protocol.h"
#include "fight/attack.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "tests/fight/effect_bench_fixture.h"
#include "tools/turn_record_writer.h"

namespace {
// The game skills that play these effects.
constexpr uint16_t StrikeSkills[] = {10006, 10027, 10029, 10030, 10032, 11005, 11028, 11029,
                                     11030, 12027, 12028, 12029, 12030, 13026, 13027, 16002,
                                     21001, 21002, 21003, 21004, 21005, 21006, 21007, 21008};

class LyingStrikeTurns : public EffectBench, public ::testing::WithParamInterface<uint16_t> {
 protected:
  static void Receive(const std::string& message) {
    FConnect->Receive(uint8_t(message[0]), message.substr(1));
  }
  // Ticks until no runner of the field plays anything.
  bool AllIdle() {
    return TickUntil([] {
      if (!FightField) return true;
      for (const auto& runner : FightField->Attacks)
        if (runner && runner->Number != 0) return false;
      return true;
    });
  }
  static TurnEntry Hit(uint8_t row, uint8_t column, uint16_t value) {
    return TurnHit(row, column, {{HpStat, value, 1}});
  }
  static TurnAction Action(uint8_t row, uint8_t column, uint16_t skill,
                           std::vector<TurnEntry> entries, uint8_t variant = 8) {
    return TurnOf(row, column, skill, std::move(entries), variant);
  }
};

// Each skill a case of its own, so that the test program's shards share them.
TEST_P(LyingStrikeTurns, TurnsCutAtEveryLengthPlayAndEnd) {
  const uint16_t skill = GetParam();
  {
    ASSERT_NO_FATAL_FAILURE(Stand());
    const std::string whole =
        TurnMessage({Action(2, 2, skill, {Hit(1, 2, 3), Hit(1, 1, 2), Hit(0, 2, 1)}),
                     Action(1, 3, skill, {Hit(2, 2, 2), Hit(3, 2, 1)}, 1)});
    // Each cut plays a few frames, and the next turn stops what still plays, as a server's next
    // turn would; the last one plays out.
    for (size_t length = 2; length <= whole.size(); ++length) {
      SCOPED_TRACE(length);
      Receive(whole.substr(0, length));
      for (int i = 0; i < 3; ++i) Tick();
    }
    ASSERT_TRUE(AllIdle()) << "a runner never went idle";
    ASSERT_TRUE(FightField);
  }
}

TEST_P(LyingStrikeTurns, LyingCountsAndCellsOffTheGridReadNothingOutside) {
  const uint16_t skill = GetParam();
  {
    ASSERT_NO_FATAL_FAILURE(Stand());
    TurnAction manyEntries = Action(2, 2, skill, {Hit(1, 2, 3)});
    manyEntries.entryCount = 255;
    TurnAction longer = Action(2, 2, skill, {Hit(1, 2, 3)});
    longer.length = 65535;
    TurnEntry manyResults = Hit(1, 2, 3);
    manyResults.count = 255;
    const std::vector<TurnAction> lies[] = {
        {manyEntries},
        {longer},
        {Action(2, 2, skill, {manyResults})},
        {Action(2, 2, skill, {Hit(4, 5, 3), Hit(255, 255, 1)})},
        {Action(2, 2, skill, {Hit(1, 2, 3)}, 255)},
        {Action(9, 200, skill, {Hit(1, 2, 3)})},
        {Action(2, 2, skill, {})},
    };
    for (const auto& actions : lies) {
      Receive(TurnMessage(actions));
      ASSERT_TRUE(AllIdle()) << "a runner never went idle";
      ASSERT_TRUE(FightField);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Skills, LyingStrikeTurns, ::testing::ValuesIn(StrikeSkills));
}  // namespace
