/*
 * Gives TWaterGod the first grade's data, with a fixed anchor, so the caster's place does not
 * matter: the first spark stands at (415, 327).
 */
#include "fight/effects/water_god1.h"

namespace {
// Values follow the field order of TWaterGrade; the lift is not read while AnchorAtCaster is
// false.
constexpr TWaterGrade WaterGrade1{GradeOneTargets,
                                  false,
                                  6,
                                  7,
                                  false,
                                  {400, 327},
                                  0,
                                  {10172, {0, 0}, 160},
                                  {10173, {0, 0}, 160},
                                  {10162, {15, 0}, 6},
                                  {10164, {15, 0}, 6},
                                  {10174, {15, 0}, 106}};
}  // namespace

TWaterGod1::TWaterGod1(int32_t caster, int32_t target)
    : TWaterGod(caster, target, GradeOnePattern, WaterGrade1) {}
