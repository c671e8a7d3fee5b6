#pragma once
// TDisIce (effect 60): the spell that thaws a frozen target.
#include <cstdint>

#include "fight/effects/support_spell.h"

class TFightHum;

class TDisIce : public TSupportSpell {
 public:
  TDisIce(int32_t caster, int32_t target);

 protected:
  void AtTarget(TFightHum& caster, TFightHum& target) override;
};
