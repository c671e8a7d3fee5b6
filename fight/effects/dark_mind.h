#pragma once
// TDarkMind (effect 66): a dark aura lies on the target, its sound beating three times.
#include <cstdint>

#include "fight/base_skill.h"

class TDarkMind : public TPlainEffect {
 public:
  using TPlainEffect::TPlainEffect;
  ~TDarkMind();

  TSavedFighters Saved{{Caster, 1}, {Target, 1}};
  // The aura's beats, timed from the start of its wait: the next one due once this has passed.
  TEffectWait Beat;

  void Run();
};
