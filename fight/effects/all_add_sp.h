#pragma once
// TAllAddSp (effect 56): the group mana refill on the fighters chosen around the target.
#include <cstdint>

#include "fight/effects/group_heal.h"

class TAllAddSp : public TGroupHeal {
 public:
  TAllAddSp(int32_t caster, int32_t target, uint8_t kind);
};
