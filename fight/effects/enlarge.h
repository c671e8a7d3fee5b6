#pragma once
// TEnlarge (effect 110): the enlarging spell: the wind cast, and the glow on the target at once.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TEnlarge : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
