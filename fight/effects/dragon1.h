#pragma once
// TDragon1 (effect 196): the great dragon on the target's whole side, whose lifted targets bob in
// the air until the end.
#include <cstdint>

#include "fight/effects/dragon.h"

class TDragon1 : public TDragon {
 public:
  TDragon1(int32_t caster, int32_t target);
};
