#pragma once
// T3_4 (effect 103): three fire balls circle among the fighters on their way to the target, then
// three fire bursts break out on it.
#include <cstdint>

#include "fight/base_skill.h"

class T3_4 : public TPlainEffect {
 public:
  using TPlainEffect::TPlainEffect;
  ~T3_4();

  TSavedFighters Saved{{Caster, 2}, {Target, 1}};

  void Run();
};
