#pragma once
// TOutEnemy (effect 173): the caster steps out to its cast point, poses and waits a second.
#include <cstdint>

#include "fight/base_skill.h"

class TOutEnemy : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
