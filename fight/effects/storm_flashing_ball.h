#pragma once
// TStormFlashingBall (effect 123): a lightning ball shot at the target that shakes the field as
// it bursts.
#include <cstdint>

#include "fight/base_skill.h"

class TStormFlashingBall : public TPlainEffect {
 public:
  TStormFlashingBall(int32_t caster, int32_t target) : TPlainEffect(caster, target) {}
  ~TStormFlashingBall();

  TSavedFighters Saved{{Target, 1}, {Caster, 1}};

  void Run();
};
