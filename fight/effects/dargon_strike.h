#pragma once
// TDargonStrike (effect 99): the caster dashes through the target and knocks it into the air.
#include "fight/base_skill.h"

class TDargonStrike : public TPlainEffect {
 public:
  using TPlainEffect::TPlainEffect;
  ~TDargonStrike();

  TSavedFighters Saved{{Caster, 2}, {Target, 1}};

  void Run();
};
