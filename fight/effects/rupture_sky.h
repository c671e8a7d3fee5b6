#pragma once
// TRuptureSky (effect 201): the caster rushes out and on to the target, striking it twice amid
// bursts.
#include "fight/base_skill.h"

class TRuptureSky : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
