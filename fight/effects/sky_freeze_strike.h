#pragma once
// TSkyFreezeStrike (effect 61): frost bursts round the caster, and a spear of ice is thrown at the
// target and back.
#include "fight/base_skill.h"

class TSkyFreezeStrike : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
