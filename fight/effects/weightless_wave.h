#pragma once
// TWeightlessWave (effect 32): a wave fired at the target, which is struck under a darkened,
// shaking field.
#include <cstdint>

#include "fight/base_skill.h"

class TWeightlessWave : public TPlainEffect {
 public:
  TWeightlessWave(int32_t caster, int32_t target) : TPlainEffect(caster, target) {}
  ~TWeightlessWave();

  TSavedFighters Saved{{Target, 1}, {Caster, 1}};

  void Run();
};
