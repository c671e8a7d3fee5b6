#pragma once
// TLoudShout (effect 136): the roar that gathers before the caster and flies at the target, shaking
// the screen.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TLoudShout : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
