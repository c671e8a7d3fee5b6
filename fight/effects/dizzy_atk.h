#pragma once
// TDizzyAtk (effect 119): the dizzy strike, from behind the target.
#include <cstdint>

#include "fight/base_skill.h"

class TDizzyAtk : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
