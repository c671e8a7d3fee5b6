#pragma once
// TViolentCattle (effect 205): under a darkened field the caster charges the target as a bull and
// runs back; the field stays dark until the effect goes.
#include "fight/base_skill.h"

class TViolentCattle : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;
  ~TViolentCattle() override;

  void Run() override;
};
