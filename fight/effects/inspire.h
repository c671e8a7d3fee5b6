#pragma once
// TInspire (effect 143): the inspiration spell: a sign rises over the middle of the target side,
// and each chosen fighter shows two lights.
#include <cstdint>

#include "fight/effects/group_spell.h"

class TInspire : public TGroupSpell {
 public:
  using TGroupSpell::TGroupSpell;

  void Run();
};
