#pragma once
// TDarkMind (effect 66): a dark aura lies on the target, its sound beating three times.
#include <cstdint>

#include "fight/base_skill.h"

class TDarkMind : public TPlainEffect {
 public:
  using TPlainEffect::TPlainEffect;
  ~TDarkMind();

  TSavedFighters Saved{{Caster, 1}, {Target, 1}};
  // When the next beat sounds, in ms from the wait's start.
  uint32_t HitTimer = 0;

  void Run();
};
