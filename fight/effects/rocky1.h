#pragma once
// TRocky1 (effect 184): the rock giant in front of the middle of the target's side, on that whole
// side, shaking the screen at each blow; the rock-giant bosses cast it in their own form.
#include <cstdint>

#include "fight/effects/rocky.h"

class TRocky1 : public TRocky {
 public:
  TRocky1(int32_t caster, int32_t target);
};
