#pragma once
// TFlySand (effect 17): flying sand: five stones fall twice on the target and the fighters around
// it, at once.
#include <cstdint>

#include "fight/effects/stone_shower.h"

class TFlySand : public TStoneShower {
 public:
  TFlySand(int32_t caster, int32_t target);
};
