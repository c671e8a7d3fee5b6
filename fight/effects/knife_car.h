#pragma once
// TKnifeCar (effect 154): the knife car that drives up to its target, strikes it once
// and drives back.
#include <cstdint>

#include "fight/base_skill.h"

class TKnifeCar : public TPlainEffect {
 public:
  using TPlainEffect::TPlainEffect;
  ~TKnifeCar();

  TSavedFighters Saved{{Caster, 1}, {Target, 1}};
  uint8_t Blows = 0;
  uint8_t HitDone = 0;

  void Run();
  // Over once the car stands on its cell again (or has gone from the field).
  bool IsFinished() const;
};
