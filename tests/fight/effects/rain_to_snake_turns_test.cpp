// The turn's message naming the skills of the bolt rain, the tiger, the peach, the blessings, the
// siege stone and the sword dashes, through the dispatcher onto the bench's field: cut at every
// length, with lying counts and lengths, with cells off the grid and with their actors at
// themselves, it starts what it can read, reads nothing outside and every runner is idle again
// within the limit, its fighters back on their cells.
#include <gtest/gtest.h>

#include "tests/fight/effects/skill_turns_fixture.h"

namespace {
// The game skills and the effects they play.
constexpr TSkillTurnCase RainToSnakeSkills[] = {
    {14056, 152}, {20037, 170}, {20033, 172}, {20046, 173}, {21016, 215}, {21017, 216},
    {21018, 217}, {21019, 218}, {21020, 221}, {21024, 226}, {21025, 227}, {21026, 228},
    {21028, 229}, {21027, 230}, {21023, 231}, {20029, 247}};
}  // namespace

// The tests of every family, defined here once.
TEST_P(SkillTurns, EachSkillPlaysItsEffectFromTheTurnsMessage) {
  for (const TSkillTurnCase& c : GetParam().skills) {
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

TEST_P(SkillTurns, MessagesCutAtEveryLengthReadNothingOutside) {
  for (const TSkillTurnCase& c : GetParam().skills) {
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

TEST_P(SkillTurns, LyingCountsCellsOffTheGridAndActorsAtThemselvesDoNoHarm) {
  for (const TSkillTurnCase& c : GetParam().skills) {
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

INSTANTIATE_TEST_SUITE_P(RainToSnake, SkillTurns,
                         ::testing::Values(TSkillTurnList{"rain_to_snake", RainToSnakeSkills}));
