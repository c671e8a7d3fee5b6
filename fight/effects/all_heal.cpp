/*
 * Differs from its group heal base only in the two light rows passed up.
 */
#include "fight/effects/all_heal.h"

namespace {
constexpr TGroupLight AllHealA{10144, 17, 17, 70, 1, 30, 40};
constexpr TGroupLight AllHealB{10130, 14, 14, 70, 1, 35, 50};
}  // namespace

TAllHeal::TAllHeal(int32_t caster, int32_t target, uint8_t kind)
    : TGroupHeal(caster, target, kind, AllHealA, AllHealB) {}
