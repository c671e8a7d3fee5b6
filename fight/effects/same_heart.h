#pragma once
// TSameHeart (effect 142): the one-heart spell: a sign over the middle of the target side and two
// lights on each chosen fighter.
#include <cstdint>

#include "fight/effects/group_spell.h"

class TSameHeart : public TGroupSpell {
 public:
  using TGroupSpell::TGroupSpell;

  void Run();
};
