#pragma once
// TWhirlWind (effect 108): a whirlwind flies from the caster to the target, wobbling on a small
// circle.
#include <cstdint>

#include "fight/base_skill.h"

class TWhirlWind : public TOneSkill {
 public:
  TWhirlWind(int32_t caster, int32_t target) : TOneSkill(caster, target) {}

  void Run() override;
};
