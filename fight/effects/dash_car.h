#pragma once
// TDashCar (effect 153): the battering car that drives up to its target, strikes it three times
// and drives back.
#include <cstdint>

#include "fight/base_skill.h"

class TDashCar : public TPlainEffect {
 public:
  using TPlainEffect::TPlainEffect;
  ~TDashCar();

  TSavedFighters Saved{{Caster, 3}, {Target, 1}};
  uint8_t Blows = 0;
  uint8_t HitDone = 0;

  void Run();
  // Over once the car stands on its cell again (or has gone from the field).
  bool IsFinished() const;
};
