/*
 * Supplies the fire look: all eight frames at 100 ms, sounds off, and a flight layer that differs
 * by side.
 */
#include "fight/effects/magic_sword_fire.h"

namespace {
constexpr TMagicSwordLook FireSwordLook{TSwordForm::Fire, 10345,  {10745, 10746}, 1,  8,     8, 100,
                                        {36, 0},          {1, 3}, {36, 0},        40, false, 2};
}  // namespace

TMagicSwordFire::TMagicSwordFire(int32_t caster, int32_t target)
    : TMagicSword(caster, target, FireSwordLook) {}
