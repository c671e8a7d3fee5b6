/*
 * Feeds TRocky the grade 1 settings and adds no steps of its own. This table turns on the boss
 * form and the screen shake, and its cracks advance two frames per blow.
 */
#include "fight/effects/rocky1.h"

namespace {
constexpr TRockyGrade RockyGrade1{
    .Capacity = GradeOneTargets,
    .HasBossForm = true,
    .JumpsToCast = false,
    .MiddleColumn = true,
    .Pictures = {{{10226, 10227, 10228}, {10235, 10236, 10237}}},
    .GiantYOffset = {80, 80},
    .Shadow = "Monster_Shadow",
    .ShadowSlot = 9,
    .ShadowPlace = {{{{-24, -6}, 0, 1}, {{32, 0}, 27, 1}}},
    .Shakes = true,
    .Blow = TRockyBlow::FrontRow,
    .CracksByTwo = true,
    .RestrikeFrom = 2,
    .ClosingPoseMs = 150,
    .RecoverEveryFrame = true,
};
}  // namespace

TRocky1::TRocky1(int32_t caster, int32_t target)
    : TRocky(caster, target, GradeOnePattern, RockyGrade1) {}
