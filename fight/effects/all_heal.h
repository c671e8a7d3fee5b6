#pragma once
// TAllHeal (effect 57): the group heal on the fighters chosen around the target.
#include <cstdint>

#include "fight/effects/group_heal.h"

class TAllHeal : public TGroupHeal {
 public:
  TAllHeal(int32_t caster, int32_t target, uint8_t kind);
};
