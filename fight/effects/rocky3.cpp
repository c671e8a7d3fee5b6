/*
 * Feeds TRocky the grade 3 settings: the caster jumps to its casting point first, and each blow
 * raises one dust cloud and one crack in front of the main target.
 */
#include "fight/effects/rocky3.h"

namespace {
constexpr TRockyGrade RockyGrade3{
    .Capacity = GradeThreeTargets,
    .HasBossForm = false,
    .JumpsToCast = true,
    .MiddleColumn = false,
    .Pictures = {{{10229, 10230, 10231}, {10238, 10239, 10240}}},
    .GiantYOffset = {41, 48},
    .Shadow = "Shadow2",
    .ShadowSlot = 8,
    .ShadowPlace = {{{{-16, 28}, 0, 1}, {{13, 45}, 0, 1}}},
    .Shakes = false,
    .Blow = TRockyBlow::Single,
    .CracksByTwo = false,
    .RestrikeFrom = 1,
    .ClosingPoseMs = 150,
    .RecoverEveryFrame = false,
};
}  // namespace

TRocky3::TRocky3(int32_t caster, int32_t target)
    : TRocky(caster, target, GradeThreePattern, RockyGrade3) {}
