#pragma once
// TWaterGod1 (effect 188): the water god over the middle of the field on the target's whole side.
#include <cstdint>

#include "fight/effects/water_god.h"

class TWaterGod1 : public TWaterGod {
 public:
  TWaterGod1(int32_t caster, int32_t target);
};
