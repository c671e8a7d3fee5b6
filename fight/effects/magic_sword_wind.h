#pragma once
// TMagicSwordWind (effect 225): the wind magic sword: its blades stand wider apart and staggered.
#include <cstdint>

#include "fight/effects/magic_sword.h"

class TMagicSwordWind : public TMagicSword {
 public:
  TMagicSwordWind(int32_t caster, int32_t target);
};
