#pragma once
// TPhoenix3 (effect 195): the small phoenix at the caster, bursting twice on the line to the target
// and its row neighbours.
#include <cstdint>

#include "fight/effects/phoenix.h"

class TPhoenix3 : public TPhoenix {
 public:
  TPhoenix3(int32_t caster, int32_t target);
};
