#pragma once
// TWaterGod3 (effect 191): the water god over the caster, who steps to its cast point, on the
// target and its row neighbours.
#include <cstdint>

#include "fight/effects/water_god.h"

class TWaterGod3 : public TWaterGod {
 public:
  TWaterGod3(int32_t caster, int32_t target);
};
