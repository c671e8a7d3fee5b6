// The turn's message naming the skills of the anger effects and of the effects derived from
// earlier classes (the gold shield, the super dissolve, the quake lightning and the sun's
// punches), through the dispatcher onto the bench's field: cut at every length, with lying counts
// and lengths, with cells off the grid and with their actors at themselves, it starts what it can
// read, reads nothing outside and every runner is idle again within the limit.
#include <gtest/gtest.h>

#include "tests/fight/effects/skill_turns_fixture.h"

namespace {
constexpr TSkillTurnCase AngerToSunSkills[] = {
    {14040, 178}, {14053, 179}, {14046, 180}, {10031, 36}, {11031, 65}, {13033, 128}, {21010, 209}};
}  // namespace

INSTANTIATE_TEST_SUITE_P(AngerToSun, SkillTurns,
                         ::testing::Values(TSkillTurnList{"anger_to_sun", AngerToSunSkills}));
