#pragma once
// TFireDragonSnap (effect 102): the caster becomes a fiery dragon, charges into the target and
// tosses it into the air.
#include <cstdint>

#include "fight/base_skill.h"

class TFireDragonSnap : public TPlainEffect {
 public:
  using TPlainEffect::TPlainEffect;
  ~TFireDragonSnap();

  TSavedFighters Saved{{Caster, 2}, {Target, 1}};

  void Run();
};
