#pragma once
// TMagicalShield (effect 182): a shield rises from the caster and is thrown onto the target.
#include "fight/base_skill.h"

class TMagicalShield : public TPlainEffect {
 public:
  using TPlainEffect::TPlainEffect;
  virtual ~TMagicalShield();

  TSavedFighters Saved{{Caster, 1}, {Target, 1}};

  virtual void Run();
};
