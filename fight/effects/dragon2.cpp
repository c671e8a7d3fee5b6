/*
 * Describes the second grade as data for the shared dragon code. Both sides place their pictures
 * and glow from the anchor point, and the variant changes nothing but the target pattern.
 */
#include "fight/effects/dragon2.h"

namespace {
// The glow is an offset here: on side 2 an anchor at 300, 200 puts it at 122, 146. Rising and
// closing pictures run at the same 100 ms a frame, so this grade does not quicken towards its end.
constexpr TDragonGrade DragonGrade2{
    .Capacity = GradeTwoTargets,
    .JumpsToCast = false,
    .Anchor = TDragonAnchor::BackRowOfColumn,
    .CrackLast = 4,
    .CrackMode = 2,
    .BurstAtFrame = 3,
    .BurstFirst = 24,
    .BurstLoop = 1,
    .RisingMs = 100,
    .ClosingMs = {100, 100, 100, 100},
    .GlowAt = TDragonGlow::FromAnchor,
    .Glow = {TPoint{191, 114}, TPoint{-178, -54}},
    .GlowYOffset = 0,
    .Bobs = false,
    .SecondHitStep = 8,
    // The last picture is cut short: the effect ends on the frame after it starts.
    .LastPictureEnds = false,
    .OnScreen = {false, false},
    .Pictures = {{{{{10193, 2, {32, -91}, 80},
                    {10194, 3, {143, 28}, 80},
                    {10195, 2, {41, 35}, 80},
                    {10196, 4, {0, 10}, 80},
                    {10197, 4, {-47, 0}, 80},
                    {10198, 4, {0, 0}, 80},
                    {10199, 2, {165, 68}, 80},
                    {10200, 4, {180, 74}, 80}}},
                  {{{10215, 2, {-18, -8}, 0},
                    {10216, 6, {-53, -16}, 80},
                    {10217, 3, {36, -59}, 80},
                    {10218, 4, {35, -53}, 80},
                    {10219, 3, {2, -115}, 121},
                    {10220, 3, {-148, -40}, 0},
                    {10221, 4, {-139, -135}, 80},
                    {10221, 4, {-139, -135}, 80}}}}},
};
}  // namespace

TDragon2::TDragon2(int32_t caster, int32_t target, uint8_t variant)
    : TDragon(caster, target, GradeTwoPattern(variant), DragonGrade2) {}
