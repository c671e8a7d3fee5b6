/*
 * Feeds TRocky the grade 2 settings, with the variant only choosing the target pattern. Both
 * variants share one table, so a change to it affects both.
 */
#include "fight/effects/rocky2.h"

namespace {
// BlockLights is filled in here because the Block layout reads it. Its four entries per side go to
// slots 2 to 5 in order, so their order must stay.
constexpr TRockyGrade RockyGrade2{
    .Capacity = GradeTwoTargets,
    .HasBossForm = false,
    .JumpsToCast = false,
    .MiddleColumn = false,
    .Pictures = {{{10232, 10233, 10234}, {10241, 10242, 10243}}},
    .GiantYOffset = {80, 80},
    .Shadow = "Monster_Shadow",
    .ShadowSlot = 9,
    .ShadowPlace = {{{{-21, 0}, 17, 1}, {{26, 0}, 41, 1}}},
    .Shakes = false,
    .Blow = TRockyBlow::Block,
    .CracksByTwo = false,
    .RestrikeFrom = 1,
    .ClosingPoseMs = 100,
    .RecoverEveryFrame = false,
    // Dust, crack, dust, crack; on side 2 the dust stands among the fighters and the cracks
    // under them.
    .BlockLights =
        {{{{{{47, 0}, 93, 3}, {{53, -39}, 172, 3}, {{3, 35}, 80, 3}, {{3, 21}, 141, 3}}},
          {{{{22, 0}, 1, 2}, {{28, -39}, 80, 1}, {{-62, -25}, 80, 2}, {{-62, -39}, 141, 1}}}}},
};
}  // namespace

TRocky2::TRocky2(int32_t caster, int32_t target, uint8_t variant)
    : TRocky(caster, target, GradeTwoPattern(variant), RockyGrade2) {}
