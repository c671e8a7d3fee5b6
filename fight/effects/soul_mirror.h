#pragma once
// TSoulMirror (effect 45): the earth cast, then the soul mirror rising before the target.
#include <cstdint>

#include "fight/base_skill.h"

class TSoulMirror : public TPlainEffect {
 public:
  TSoulMirror(int32_t caster, int32_t target);
  ~TSoulMirror();

  TSavedFighters Saved{{Caster, 1}, {Target, 1}};

  void Run();
};
