#pragma once
// TBambooTrap (effect 20): the bamboo trap that springs round the target and jerks it about, unless
// it is sealed.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TBambooTrap : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
