// The turn's message naming the skills of the bolt rain, the tiger, the peach, the blessings, the
// siege stone and the sword dashes, through the dispatcher onto the bench's field: cut at every
// length, with lying counts and lengths, with cells off the grid and with their actors at
// themselves, it starts what it can read, reads nothing outside and every runner is idle again
// within the limit, its fighters back on their cells.
#include <gtest/gtest.h>

#include "tests/fight/turns_bench_fixture.h"

namespace {
constexpr TTurnSkill RainToSnakeSkills[] = {{14056, 152}, {20037, 170}, {20033, 172}, {20046, 173},
                                            {21016, 215}, {21017, 216}, {21018, 217}, {21019, 218},
                                            {21020, 221}, {21024, 226}, {21025, 227}, {21026, 228},
                                            {21028, 229}, {21027, 230}, {21023, 231}, {20029, 247}};

using RainToSnakeTurns = TurnsBench;

TEST_F(RainToSnakeTurns, EachSkillPlaysItsEffectFromTheTurnsMessage) {
  EachSkillPlaysItsEffect(RainToSnakeSkills);
}

TEST_F(RainToSnakeTurns, MessagesCutAtEveryLengthReadNothingOutside) {
  CutAtEveryLength(RainToSnakeSkills);
}

TEST_F(RainToSnakeTurns, LyingCountsCellsOffTheGridAndActorsAtThemselvesDoNoHarm) {
  LyingTurnsDoNoHarm(RainToSnakeSkills);
}
}  // namespace
