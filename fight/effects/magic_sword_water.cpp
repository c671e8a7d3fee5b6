#include "fight/effects/magic_sword_water.h"

namespace {
constexpr TMagicSwordLook WaterSwordLook{
    TSwordForm::Water, 10344,  {10743, 10744}, 1,  11,   11, 80,
    {85, 45},          {3, 1}, {85, 45},       60, true, 3};
}  // namespace

TMagicSwordWater::TMagicSwordWater(int32_t caster, int32_t target)
    : TMagicSword(caster, target, WaterSwordLook) {}
