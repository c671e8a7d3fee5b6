#pragma once
// TCrazyWind (effect 116): a whirlwind blows the target up spinning.
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/clock.h"

class TCrazyWind : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  TDateTime Stamp = 0;
  int32_t Wait = 0;

  void Run() override;
};
