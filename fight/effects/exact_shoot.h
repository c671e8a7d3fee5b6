#pragma once
// TExactShoot (effect 138): the archer steps out, draws its bow at the target and looses one
// aimed arrow that stays in it.
#include <cstdint>

#include "fight/base_skill.h"

class TExactShoot : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;
  ~TExactShoot() override;

  void Run() override;
};
