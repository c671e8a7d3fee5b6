#pragma once
// TSunlightSword (effect 101): four light swords circle the caster, it leaps off the top of the
// screen and drops onto the target; three sword strikes follow with flying blades.
#include <cstdint>

#include "fight/base_skill.h"

class TSunlightSword : public TPlainEffect {
 public:
  using TPlainEffect::TPlainEffect;
  ~TSunlightSword();

  TSavedFighters Saved{{Caster, 3}, {Target, 1}};

  void Run();
};
