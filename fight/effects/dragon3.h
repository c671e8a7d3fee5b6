#pragma once
// TDragon3 (effect 199): the small dragon before the target, on the target and its row neighbours,
// cast from the caster's cast point.
#include <cstdint>

#include "fight/effects/dragon.h"

class TDragon3 : public TDragon {
 public:
  TDragon3(int32_t caster, int32_t target);
};
