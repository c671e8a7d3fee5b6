#pragma once
// TGrassTree (effect 26): the earth claw; the caster charges and roots burst under the target.
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/clock.h"

class TGrassTree : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  TDateTime Stamp = 0;
  int32_t Wait = 0;

  void Run() override;
};
