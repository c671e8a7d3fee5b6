#pragma once
// TKnifeCar (effect 154): the knife car that drives up to its target, strikes it once
// and drives back.
#include <cstdint>

#include "fight/base_skill.h"

class TKnifeCar {
 public:
  TKnifeCar(int32_t caster, int32_t target);
  ~TKnifeCar();
  TKnifeCar(const TKnifeCar&) = delete;
  TKnifeCar& operator=(const TKnifeCar&) = delete;

  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 1}, {Target, 1}};
  uint8_t Step = 1;
  uint8_t Blows = 0;
  uint8_t HitDone = 0;

  void Run();
  // Over once the car stands on its cell again (or has gone from the field).
  bool IsFinished() const;
};
