#pragma once
// TBrightMirror (effect 72): the healing glow, then the bright mirror shining over the target.
#include <cstdint>

#include "fight/base_skill.h"

class TBrightMirror : public TPlainEffect {
 public:
  TBrightMirror(int32_t caster, int32_t target);
  ~TBrightMirror();

  TSavedFighters Saved{{Caster, 1}, {Target, 1}};

  void Run();
};
