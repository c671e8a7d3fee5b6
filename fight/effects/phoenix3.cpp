/*
 * Supplies grade three's pattern and a static settings record that TPhoenix refers to.
 */
#include "fight/effects/phoenix3.h"

namespace {
constexpr TPhoenixGrade PhoenixGrade3{3, GradeThreeTargets, {10161, 10167}, 1, 3};
}  // namespace

TPhoenix3::TPhoenix3(int32_t caster, int32_t target)
    : TPhoenix(caster, target, GradeThreePattern, PhoenixGrade3) {}
