/*
 * Hands its two light rows to the group heal base and overrides none of its steps.
 */
#include "fight/effects/all_add_sp.h"

namespace {
constexpr TGroupLight AllAddSpA{10144, 17, 17, 32, 0, 20, 10};
constexpr TGroupLight AllAddSpB{10145, 16, 16, 150, 1, 30, 40};
}  // namespace

TAllAddSp::TAllAddSp(int32_t caster, int32_t target, uint8_t kind)
    : TGroupHeal(caster, target, kind, AllAddSpA, AllAddSpB) {}
