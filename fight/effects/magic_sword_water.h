#pragma once
// TMagicSwordWater (effect 223): the water magic sword: its blades rise out of a mist.
#include <cstdint>

#include "fight/effects/magic_sword.h"

class TMagicSwordWater : public TMagicSword {
 public:
  TMagicSwordWater(int32_t caster, int32_t target);
};
