#pragma once
// TCowDashCar (effect 159): the ox car that charges its target behind its horns and dust,
// strikes it three times and drives back.
#include <cstdint>

#include "fight/base_skill.h"

class TCowDashCar : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  // The car's own step counter; the base's Step is not used.
  uint8_t RamStep = 1;
  uint8_t Blows = 0;
  uint8_t HitDone = 0;

  void Run() override;
};
