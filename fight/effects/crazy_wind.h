#pragma once
// TCrazyWind (effect 116): a whirlwind blows the target up spinning.
#include <cstdint>

#include "fight/base_skill.h"

class TCrazyWind : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
