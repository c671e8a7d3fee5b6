#pragma once
// TEightFire (effect 81): the fire columns: the caster gathers the fire, which bursts up at the
// target.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/clock.h"

class TFightHum;

class TEightFire : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
