#pragma once
// TRevive (effect 59): the revive spell; the fallen target rises when the effect ends.
#include <cstdint>

#include "fight/effects/support_spell.h"

class TFightHum;

class TRevive : public TSupportSpell {
 public:
  TRevive(int32_t caster, int32_t target);

 protected:
  void AtTarget(TFightHum& caster, TFightHum& target) override;
};
