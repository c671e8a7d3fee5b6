#pragma once
// TFreezeVigor (effect 70): the target is frozen in ice; the caster walks up and shatters it.
#include <cstdint>

#include "fight/base_skill.h"

class TFreezeVigor : public TPlainEffect {
 public:
  using TPlainEffect::TPlainEffect;
  ~TFreezeVigor();

  TSavedFighters Saved{{Caster, 1}, {Target, 1}};

  void Run();
};
