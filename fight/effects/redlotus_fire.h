#pragma once
// TRedlotusFire (effect 200): a red lotus of fire gathers over the caster and is shot at the
// target, bursting on it.
#include "fight/base_skill.h"

class TRedlotusFire : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
