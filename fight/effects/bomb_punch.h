#pragma once
// TBombPunch (effect 93): an exploding punch of three hits, after which the caster leaps off the
// top of the field and comes back down to its cell.
#include <cstdint>

#include "fight/base_skill.h"

class TBombPunch : public TPlainEffect {
 public:
  TBombPunch(int32_t caster, int32_t target) : TPlainEffect(caster, target) {}
  ~TBombPunch();

  TSavedFighters Saved{{Target, 1}, {Caster, 3}};

  void Run();
};
