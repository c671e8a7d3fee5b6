#pragma once
// TTest1 (effect 256): a sample show of the rock giant's strike pictures with one blow's dust and
// cracks and the screen shake, striking nobody.
#include <cstdint>

#include "fight/base_skill.h"

class TTest1 : public TPlainEffect {
 public:
  using TPlainEffect::TPlainEffect;
  ~TTest1();

  TSavedFighters Saved{{Caster, 1}, {Target, 1}};

  void Run();
};
