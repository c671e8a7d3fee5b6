#pragma once
// TPhoenix2 (effects 193 and 194): the phoenix over the caster's cell, bursting on lines that close
// in on the target's column and row neighbours (variant 1) or its block of six (variant 2).
#include <cstdint>

#include "fight/effects/phoenix.h"

class TPhoenix2 : public TPhoenix {
 public:
  TPhoenix2(int32_t caster, int32_t target, uint8_t variant);
};
