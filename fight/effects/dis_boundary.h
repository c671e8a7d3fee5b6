#pragma once
// TDisBoundary (effect 27): the spell that takes a boundary off the target.
#include <cstdint>

#include "fight/effects/support_spell.h"

class TFightHum;

class TDisBoundary : public TSupportSpell {
 public:
  TDisBoundary(int32_t caster, int32_t target);

 protected:
  void AtTarget(TFightHum& caster, TFightHum& target) override;
};
