#pragma once
// TDisTrance (effect 141): the spell that wakes the target from a trance.
#include <cstdint>

#include "fight/effects/support_spell.h"

class TFightHum;

class TDisTrance : public TSupportSpell {
 public:
  TDisTrance(int32_t caster, int32_t target);

 protected:
  void AtTarget(TFightHum& caster, TFightHum& target) override;
};
