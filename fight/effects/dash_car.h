#pragma once
// TDashCar (effect 153): the battering car that drives up to its target, strikes it three times
// and drives back.
#include <cstdint>

#include "fight/base_skill.h"

class TDashCar {
 public:
  TDashCar(int32_t caster, int32_t target);
  ~TDashCar();
  TDashCar(const TDashCar&) = delete;
  TDashCar& operator=(const TDashCar&) = delete;

  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 3}, {Target, 1}};
  uint8_t Step = 1;
  uint8_t Blows = 0;
  uint8_t HitDone = 0;

  void Run();
  // Over once the car stands on its cell again (or has gone from the field).
  bool IsFinished() const;
};
