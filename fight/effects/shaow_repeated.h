#pragma once
// TShaowRepeated (effect 133): the caster dashes back and forth through the target three times.
#include <cstdint>

#include "fight/base_skill.h"

class TShaowRepeated : public TPlainEffect {
 public:
  using TPlainEffect::TPlainEffect;
  ~TShaowRepeated();

  TSavedFighters Saved{{Caster, 3}, {Target, 1}};

  void Run();
};
