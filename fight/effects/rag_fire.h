#pragma once
// TRagFire (effect 90): the caster walks up and sets the target ablaze.
#include <cstdint>

#include "fight/base_skill.h"

class TRagFire : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
