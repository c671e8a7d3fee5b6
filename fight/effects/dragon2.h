#pragma once
// TDragon2 (effects 197 and 198): the dragon from behind the target's column, on its column and row
// neighbours (variant 1) or its block of six (variant 2).
#include <cstdint>

#include "fight/effects/dragon.h"

class TDragon2 : public TDragon {
 public:
  TDragon2(int32_t caster, int32_t target, uint8_t variant);
};
