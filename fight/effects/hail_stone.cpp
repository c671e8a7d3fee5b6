/*
 * Passes a fixed look to TStoneShower, which supplies all the behaviour.
 */
#include "fight/effects/hail_stone.h"

namespace {
constexpr TShowerLook HailStoneLook{true, 10042, 10045, 14, 26, 30, 30, 25};
}  // namespace

THailStone::THailStone(int32_t caster, int32_t target)
    : TStoneShower(caster, target, HailStoneLook) {}
