#pragma once
// TGrassTree (effect 26): the earth claw; the caster charges and roots burst under the target.
#include <cstdint>

#include "fight/base_skill.h"

class TGrassTree : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
