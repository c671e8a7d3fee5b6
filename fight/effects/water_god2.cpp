#include "fight/effects/water_god2.h"

namespace {
constexpr TWaterGrade WaterGrade2{GradeTwoTargets,
                                  false,
                                  1,
                                  3,
                                  false,
                                  {390, 407},
                                  0,
                                  {10222, {0, 0}, 0},
                                  {10223, {0, 0}, 0},
                                  {10162, {11, -92}, 0},
                                  {10164, {11, -92}, 0},
                                  {10174, {11, -92}, 100}};
}  // namespace

// Variant 1 takes the target's column and row neighbours, 2 its block of six, any other
// nobody.
TWaterGod2::TWaterGod2(int32_t caster, int32_t target, uint8_t variant)
    : TWaterGod(caster, target, GradeTwoPattern(variant), WaterGrade2) {}
