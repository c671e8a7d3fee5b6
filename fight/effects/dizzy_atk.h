#pragma once
// TDizzyAtk (effect 119): the dizzy strike, from behind the target.
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/clock.h"

class TDizzyAtk : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  TDateTime Stamp = 0;
  int32_t Wait = 0;

  void Run() override;
};
