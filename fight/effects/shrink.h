#pragma once
// TShrink (effect 109): the shrinking spell: the wind cast, and the glow on the target at once.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TShrink : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
