/*
 * Supplies the wind look: frames 6 to 13 are played in flight, with the sounds switched off.
 */
#include "fight/effects/magic_sword_wind.h"

namespace {
constexpr TMagicSwordLook WindSwordLook{
    TSwordForm::Wind, 10346,  {10747, 10748}, 6,  13,    13, 100,
    {78, 0},          {1, 3}, {78, 0},        40, false, 2};
}  // namespace

TMagicSwordWind::TMagicSwordWind(int32_t caster, int32_t target)
    : TMagicSword(caster, target, WindSwordLook) {}
