#pragma once
// TFallStone (effect 15): the stone that falls on the target under the earth cast, shaking the
// screen as it strikes.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TFallStone : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
