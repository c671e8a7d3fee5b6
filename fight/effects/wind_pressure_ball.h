#pragma once
// TWindPressureBall (effect 131): three wind balls circle on their way to one target, hit it and
// scatter; the target is pushed back.
#include <cstdint>

#include "fight/base_skill.h"

class TWindPressureBall {
 public:
  TWindPressureBall(int32_t caster, int32_t target);
  ~TWindPressureBall();
  TWindPressureBall(const TWindPressureBall&) = delete;
  TWindPressureBall& operator=(const TWindPressureBall&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 1}, {Target, 1}};
  TEffectWait Wait;
  uint8_t Step = 1;

  void Run();
};
