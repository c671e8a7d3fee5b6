/*
 * Gives TWaterGod the third grade's data, anchored at the caster: one standing at (400, 300) after
 * its jump has the god rise at (394, 166).
 */
#include "fight/effects/water_god3.h"

namespace {
// AnchorAtCaster is true, so the fixed point {0, 0} is not read and the lift of 134 is.
constexpr TWaterGrade WaterGrade3{GradeThreeTargets,
                                  true,
                                  6,
                                  7,
                                  true,
                                  {0, 0},
                                  134,
                                  {10224, {-6, 0}, 160},
                                  {10225, {-6, 0}, 160},
                                  {10244, {-1, 0}, 96},
                                  {10245, {-1, 0}, 96},
                                  {10246, {-1, 0}, 138}};
}  // namespace

TWaterGod3::TWaterGod3(int32_t caster, int32_t target)
    : TWaterGod(caster, target, GradeThreePattern, WaterGrade3) {}
