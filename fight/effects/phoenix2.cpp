/*
 * Selects grade two's pattern by variant and passes TPhoenix settings that it keeps by reference.
 */
#include "fight/effects/phoenix2.h"

namespace {
constexpr TPhoenixGrade PhoenixGrade2{2, GradeTwoTargets, {10166, 10168}, 0, 2};
}  // namespace

TPhoenix2::TPhoenix2(int32_t caster, int32_t target, uint8_t variant)
    : TPhoenix(caster, target, GradeTwoPattern(variant), PhoenixGrade2) {}
