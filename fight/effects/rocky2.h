#pragma once
// TRocky2 (effects 185 and 186): the rock giant in front of the target's column, on its column and
// row neighbours (variant 1) or its block of six (variant 2).
#include <cstdint>

#include "fight/effects/rocky.h"

class TRocky2 : public TRocky {
 public:
  TRocky2(int32_t caster, int32_t target, uint8_t variant);
};
