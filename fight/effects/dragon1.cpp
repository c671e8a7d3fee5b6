/*
 * Supplies the grade table and target pattern with which the shared dragon code plays this effect;
 * the steps themselves are in the base.
 */
#include "fight/effects/dragon1.h"

namespace {
// Pictures and Glow are indexed by target side, side 1 first. The eighth picture is shown three
// times, in steps 10 to 12, at 250, 200 and 150 ms a frame.
constexpr TDragonGrade DragonGrade1{
    .Capacity = GradeOneTargets,
    .JumpsToCast = false,
    .Anchor = TDragonAnchor::MiddleOfFront,
    .CrackLast = 5,
    .CrackMode = 1,
    .BurstAtFrame = 3,
    .BurstFirst = 24,
    .BurstLoop = 1,
    .RisingMs = 150,
    .ClosingMs = {300, 250, 200, 150},
    .GlowAt = TDragonGlow::OnScreen,
    .Glow = {TPoint{584, 418}, TPoint{254, 275}},
    .GlowYOffset = 40,
    .Bobs = true,
    .SecondHitStep = 8,
    .LastPictureEnds = true,
    // On rows 2-3 the pictures stand on the screen, on rows 0-1 from the dragon's point.
    .OnScreen = {true, false},
    .Pictures = {{{{{10177, 2, {245, 342}, 0},
                    {10178, 3, {380, 477}, 12},
                    {10179, 2, {341, 477}, 26},
                    {10180, 4, {311, 329}, 135, 0},
                    {10181, 4, {250, 445}, 0},
                    {10182, 4, {289, 296}, 135},
                    {10183, 2, {497, 477}, 88},
                    {10184, 4, {531, 477}, 110}}},
                  {{{10201, 2, {92, -8}, 0},
                    {10202, 6, {45, 0}, 80},
                    {10203, 3, {153, 0}, 30},
                    {10204, 4, {148, 0}, 41},
                    {10205, 3, {106, -6}, 0},
                    {10206, 3, {-89, -40}, 0},
                    {10207, 4, {-70, -42}, 0},
                    {10207, 4, {-70, -42}, 0}}}}},
};
}  // namespace

// The base keeps a reference to the grade, not a copy, so the table has to outlive the effect; as
// a namespace constant it does.
TDragon1::TDragon1(int32_t caster, int32_t target)
    : TDragon(caster, target, GradeOnePattern, DragonGrade1) {}
