#pragma once
// TWindMove (effect 215): a whirl of wind figures spins round the caster at its cast point while
// the screen shakes, then every fighter of the target's row is struck and blown back.
#include <cstdint>

#include "fight/base_skill.h"

class TWindMove : public TGroupSkill {
 public:
  TWindMove(int32_t caster, int32_t target);

  void Run() override;
};
