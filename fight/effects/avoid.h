#pragma once
// TAvoid (effect 117): the dodge spell: the wind cast, and the dodge light on the target after it.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TAvoid : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
