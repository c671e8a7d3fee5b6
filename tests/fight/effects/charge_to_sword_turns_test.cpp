// The turn's message naming the skills of the mounted charges, the dragon-king strike, the
// meteors, the gusts, the phoenix and the flying swords, through the dispatcher onto the bench's
// field: cut at every length, with lying counts and lengths, with cells off the grid and with
// their actors at themselves, it starts what it can read, reads nothing outside and every runner
// is idle again within the limit, its fighters back on their cells.
#include <gtest/gtest.h>

#include "tests/fight/effects/skill_turns_fixture.h"

namespace {
constexpr TSkillTurnCase ChargeToSwordSkills[] = {{11033, 67},  {21012, 211}, {12034, 100},
                                                  {21009, 208}, {13031, 127}, {21011, 210},
                                                  {13028, 124}};
}  // namespace

INSTANTIATE_TEST_SUITE_P(ChargeToSword, SkillTurns,
                         ::testing::Values(TSkillTurnList{"charge_to_sword", ChargeToSwordSkills}));
