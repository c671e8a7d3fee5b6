#pragma once
// TMagicSwordFire (effect 224): the fire magic sword: its flames grow outward from the caster in a
// chain.
#include <cstdint>

#include "fight/effects/magic_sword.h"

class TMagicSwordFire : public TMagicSword {
 public:
  TMagicSwordFire(int32_t caster, int32_t target);
};
