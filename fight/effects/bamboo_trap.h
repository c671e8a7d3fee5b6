#pragma once
// TBambooTrap (effect 20): the bamboo trap that springs round the target and jerks it about, unless
// it is sealed.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/clock.h"

class TFightHum;

class TBambooTrap : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  TDateTime Stamp = 0;
  uint32_t Wait = 0;

  void Run() override;
};
