#pragma once
// THailStone (effect 50): hail: five stones fall twice on the target and the fighters around it,
// after the caster has glowed.
#include <cstdint>

#include "fight/effects/stone_shower.h"

class THailStone : public TStoneShower {
 public:
  THailStone(int32_t caster, int32_t target);
};
