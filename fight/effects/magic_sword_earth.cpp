/*
 * Supplies the earth look: frames 9 to 16 are played in flight, with the sounds switched on.
 */
#include "fight/effects/magic_sword_earth.h"

namespace {
constexpr TMagicSwordLook EarthSwordLook{
    TSwordForm::Earth, 10343,  {10740, 10741}, 9,  16,   16, 80,
    {85, 75},          {3, 3}, {85, 85},       40, true, 3};
}  // namespace

TMagicSwordEarth::TMagicSwordEarth(int32_t caster, int32_t target)
    : TMagicSword(caster, target, EarthSwordLook) {}
