/*
 * Describes the third grade as data for the shared dragon code, the one of the three that has the
 * caster jump to its cast point first.
 */
#include "fight/effects/dragon3.h"

namespace {
// SecondHitStep 5 puts the hits on steps 3, 5, 10 and 12. Glow can stay empty because OverTarget
// takes the main target's own position, 20 higher, and never reads these points.
constexpr TDragonGrade DragonGrade3{
    .Capacity = GradeThreeTargets,
    .JumpsToCast = true,
    .Anchor = TDragonAnchor::BeforeTarget,
    .CrackLast = 3,
    .CrackMode = 1,
    .BurstAtFrame = 1,
    .BurstFirst = 12,
    .BurstLoop = 0,
    .RisingMs = 100,
    .ClosingMs = {250, 200, 150, 100},
    .GlowAt = TDragonGlow::OverTarget,
    .Glow = {},
    .GlowYOffset = 0,
    .Bobs = false,
    .SecondHitStep = 5,
    .LastPictureEnds = true,
    .OnScreen = {false, false},
    .Pictures = {{{{{10185, 2, {18, -12}, 0},
                    {10186, 3, {75, -20}, 74},
                    {10187, 2, {0, -9}, 66},
                    {10188, 4, {0, 0}, 50},
                    {10189, 4, {-28, 0}, 40},
                    {10190, 4, {0, 0}, 30},
                    {10191, 2, {86, 0}, 64},
                    {10192, 4, {94, 0}, 67}}},
                  {{{10208, 2, {-9, -12}, 0},
                    {10209, 6, {-30, 29}, 0},
                    {10210, 3, {0, 0}, 10},
                    {10211, 4, {-6, 0}, 15},
                    {10212, 3, {-29, -7}, 0},
                    {10213, 3, {-116, -113}, 80},
                    {10214, 4, {-106, -113}, 80},
                    {10214, 4, {-106, -113}, 80}}}}},
};
}  // namespace

TDragon3::TDragon3(int32_t caster, int32_t target)
    : TDragon(caster, target, GradeThreePattern, DragonGrade3) {}
