#pragma once
// TSpiritAxe (effect 33): the caster runs up beside the target and two spinning axes fly through
// and round it three times before they come back.
#include "fight/base_skill.h"

class TSpiritAxe : public TPlainEffect {
 public:
  using TPlainEffect::TPlainEffect;
  ~TSpiritAxe();

  TSavedFighters Saved{{Caster, 3}, {Target, 1}};

  void Run();
};
