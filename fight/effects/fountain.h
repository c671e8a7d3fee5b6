#pragma once
// TFountain (effect 51): the caster strikes the target up into the air and juggles it with four
// hits.
#include <cstdint>

#include "fight/base_skill.h"

class TFountain : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
