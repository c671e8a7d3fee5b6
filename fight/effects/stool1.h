#pragma once
// TStool1 (effect 232): the caster jumps to its cast point, raises a spell and throws a stool on an
// arc onto the target.
#include <cstdint>

#include "fight/base_skill.h"

class TStool1 : public TPlainEffect {
 public:
  using TPlainEffect::TPlainEffect;
  ~TStool1();

  TSavedFighters Saved{{Caster, 1}, {Target, 1}};

  void Run();
  // Once the stool's dust has shown its last frame.
  bool IsFinished() const;
};
