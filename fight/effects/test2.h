#pragma once
// TTest2 (effect 257): a sample show of one light over the caster for nine seconds, striking
// nobody; the animation parameter editor starts it to try a light.
#include <cstdint>

#include "fight/base_skill.h"

class TTest2 : public TPlainEffect {
 public:
  using TPlainEffect::TPlainEffect;
  ~TTest2();

  TSavedFighters Saved{{Caster, 1}, {Target, 1}};

  void Run();
};
