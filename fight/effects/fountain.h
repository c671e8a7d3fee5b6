#pragma once
// TFountain (effect 51): the caster strikes the target up into the air and juggles it with four
// hits.
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/clock.h"

class TFountain : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  TDateTime Stamp = 0;
  int32_t Wait = 0;

  void Run() override;
};
