#pragma once
// TMagicSwordEarth (effect 222): the earth magic sword: its six blades appear at once beside the
// caster.
#include <cstdint>

#include "fight/effects/magic_sword.h"

class TMagicSwordEarth : public TMagicSword {
 public:
  TMagicSwordEarth(int32_t caster, int32_t target);
};
