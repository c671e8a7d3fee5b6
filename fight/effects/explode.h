#pragma once
// TExplode (effect 164): the exploding cart, thrown on an arc onto its target, where it bursts.
#include <cstdint>

#include "fight/base_skill.h"

class TExplode : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;
  ~TExplode() override;

  void Run() override;
};
