#pragma once
// TSwordBreath (effect 172): the caster leaps before the target's column and a breath of blades
// grows forward from it in four stages.
#include <cstdint>

#include "fight/base_skill.h"

class TSwordBreath : public TGroupSkill {
 public:
  TSwordBreath(int32_t caster, int32_t target);

  void Run() override;
};
