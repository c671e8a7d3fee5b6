/*
 * Supplies grade one's settings to TPhoenix, which keeps only a reference to them.
 */
#include "fight/effects/phoenix1.h"

namespace {
constexpr TPhoenixGrade PhoenixGrade1{1, GradeOneTargets, {10160, 10176}, 0, 1};
}  // namespace

TPhoenix1::TPhoenix1(int32_t caster, int32_t target)
    : TPhoenix(caster, target, GradeOnePattern, PhoenixGrade1) {}
