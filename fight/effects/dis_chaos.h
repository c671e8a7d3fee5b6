#pragma once
// TDisChaos (effect 148): the spell that frees the target from chaos.
#include <cstdint>

#include "fight/effects/support_spell.h"

class TFightHum;

class TDisChaos : public TSupportSpell {
 public:
  TDisChaos(int32_t caster, int32_t target);

 protected:
  void AtTarget(TFightHum& caster, TFightHum& target) override;
};
