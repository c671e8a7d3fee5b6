/*
 * Hands one fixed set of look values to the stone shower it derives from.
 */
#include "fight/effects/fly_sand.h"

namespace {
constexpr TShowerLook FlySandLook{false, 10061, 10008, 10, 15, 100, 255, 60};
}  // namespace

TFlySand::TFlySand(int32_t caster, int32_t target) : TStoneShower(caster, target, FlySandLook) {}
