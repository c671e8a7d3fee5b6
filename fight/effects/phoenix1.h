#pragma once
// TPhoenix1 (effect 192): the great phoenix over the caster's back row, bursting on two fixed lines
// over the target's whole side.
#include <cstdint>

#include "fight/effects/phoenix.h"

class TPhoenix1 : public TPhoenix {
 public:
  TPhoenix1(int32_t caster, int32_t target);
};
