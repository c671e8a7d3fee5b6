#pragma once
// TMagmaBomb (effect 94): the caster leaps, hurls a magma ball down at the target and lands back
// on its cell; the result lands when the effect goes.
#include "fight/base_skill.h"

class TMagmaBomb : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
