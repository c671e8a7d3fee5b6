#pragma once
// TPoision (effect 144): the poison spell; bubbles rise over the target until the effect ends.
#include <cstdint>

#include "fight/effects/support_spell.h"

class TFightHum;

class TPoision : public TSupportSpell {
 public:
  TPoision(int32_t caster, int32_t target);

 protected:
  void AtTarget(TFightHum& caster, TFightHum& target) override;
};
