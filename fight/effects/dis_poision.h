#pragma once
// TDisPoision (effect 145): the poison leaves the target in bubbles flung to both sides.
#include <cstdint>

#include "fight/effects/support_spell.h"

class TFightHum;

class TDisPoision : public TSupportSpell {
 public:
  TDisPoision(int32_t caster, int32_t target);

 protected:
  void AtTarget(TFightHum& caster, TFightHum& target) override;
};
