#pragma once
// TWaterGod2 (effects 189 and 190): the water god on the target's column and row neighbours
// (variant 1) or its block of six (variant 2).
#include <cstdint>

#include "fight/effects/water_god.h"

class TWaterGod2 : public TWaterGod {
 public:
  TWaterGod2(int32_t caster, int32_t target, uint8_t variant);
};
