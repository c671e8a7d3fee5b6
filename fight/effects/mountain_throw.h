#pragma once
// TMountainThrow (effect 125): the caster lifts the target, slams it down behind itself twice,
// leaps up with it and throws it down in front of its own cell.
#include "fight/base_skill.h"

class TMountainThrow : public TPlainEffect {
 public:
  using TPlainEffect::TPlainEffect;
  ~TMountainThrow();

  TSavedFighters Saved{{Caster, 4}, {Target, 1}};

  void Run();
};
