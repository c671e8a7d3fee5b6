#pragma once
// TPlantGarlic (effect 113): the caster grabs the target, carries it 200 px up with a light and
// plants it upside down into the ground.
#include <cstdint>

#include "fight/base_skill.h"

class TPlantGarlic : public TOneSkill {
 public:
  TPlantGarlic(int32_t caster, int32_t target);
  ~TPlantGarlic() override;

  // Set once the light has carried both to the top.
  uint8_t ArrivedOnce = 0;

  void Run() override;
};
