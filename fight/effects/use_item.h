#pragma once
// TuseItem (effect 10): the use of an item in a fight; the caster glows and the target shows a
// recovery sparkle, or a looping light above a siege machine.
#include <cstdint>

#include "fight/base_skill.h"

class TuseItem : public TPlainEffect {
 public:
  using TPlainEffect::TPlainEffect;
  ~TuseItem();

  TSavedFighters Saved{{Caster, 1}, {Target, 1}};

  void Run();
};
