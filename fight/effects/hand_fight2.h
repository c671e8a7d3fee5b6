#pragma once
// THandFight2: effect 254, the test attack, a melee strike whose spark the fight test window
// switches through its kinds.
#include <cstdint>

#include "fight/base_skill.h"

class THandFight2 : public TPlainEffect {
 public:
  THandFight2(int32_t caster, int32_t target);
  ~THandFight2();

  TSavedFighters Saved{{Caster, 1}, {Target, 1}};
  uint8_t FirstAttacker = 0;

  void Run();
};

// The spark picture of a spark kind 0..5 for a caster on a side.
int32_t TestSparkLight(uint8_t kind, uint8_t casterSide);
