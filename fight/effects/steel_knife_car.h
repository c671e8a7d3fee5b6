#pragma once
// TSteelKnifeCar (effect 160): the steel knife car that charges its target,
// strikes it once and drives back.
#include <cstdint>

#include "fight/base_skill.h"

class TSteelKnifeCar : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  // The car's own step counter; the base's Step is not used.
  uint8_t RamStep = 1;
  uint8_t Blows = 0;
  uint8_t HitDone = 0;

  void Run() override;
};
