#pragma once
// TTraitor (effect 146): the internal-strife spell: each chosen fighter takes its hit under a mark.
#include <cstdint>

#include "fight/effects/group_spell.h"

class TTraitor : public TGroupSpell {
 public:
  using TGroupSpell::TGroupSpell;

  void Run();
};
