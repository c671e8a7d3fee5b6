#pragma once
// TWindPressureBall (effect 131): three wind balls circle on their way to one target, hit it and
// scatter; the target is pushed back.
#include <cstdint>

#include "fight/base_skill.h"

class TWindPressureBall : public TPlainEffect {
 public:
  TWindPressureBall(int32_t caster, int32_t target);
  ~TWindPressureBall();

  TSavedFighters Saved{{Caster, 1}, {Target, 1}};

  void Run();
};
