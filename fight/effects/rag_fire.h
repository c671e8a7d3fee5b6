#pragma once
// TRagFire (effect 90): the caster walks up and sets the target ablaze.
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/clock.h"

class TRagFire : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  TDateTime Stamp = 0;
  int32_t Wait = 0;

  void Run() override;
};
