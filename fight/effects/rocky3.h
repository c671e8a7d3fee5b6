#pragma once
// TRocky3 (effect 187): the small rock giant in front of the target's column, on the target and its
// row neighbours, cast from the caster's cast point.
#include <cstdint>

#include "fight/effects/rocky.h"

class TRocky3 : public TRocky {
 public:
  TRocky3(int32_t caster, int32_t target);
};
