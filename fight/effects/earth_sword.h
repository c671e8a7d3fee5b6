#pragma once
// TEarthSword (effect 40): the caster runs up and strikes; three bursts of earth break out at the
// target.
#include <cstdint>

#include "fight/base_skill.h"

class TEarthSword : public TPlainEffect {
 public:
  using TPlainEffect::TPlainEffect;
  ~TEarthSword();

  TSavedFighters Saved{{Caster, 1}, {Target, 1}};

  void Run();
};
