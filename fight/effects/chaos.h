#pragma once
// TChaos (effect 147): the chaos spell; the target spins under a swirl.
#include <cstdint>

#include "fight/effects/support_spell.h"

class TFightHum;

class TChaos : public TSupportSpell {
 public:
  TChaos(int32_t caster, int32_t target);

 protected:
  void AtTarget(TFightHum& caster, TFightHum& target) override;
};
