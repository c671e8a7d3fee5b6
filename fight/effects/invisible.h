#pragma once
// TInvisible (effect 134): the wind cast, then the target drawn see-through inside a ring of three
// lights.
#include <cstdint>

#include "fight/base_skill.h"

class TInvisible : public TPlainEffect {
 public:
  TInvisible(int32_t caster, int32_t target);
  ~TInvisible();

  TSavedFighters Saved{{Caster, 1}, {Target, 1}};

  void Run();
};
