#pragma once
// TDisStatus (effect 58): the spell that clears the target of its statuses.
#include <cstdint>

#include "fight/effects/support_spell.h"

class TFightHum;

class TDisStatus : public TSupportSpell {
 public:
  TDisStatus(int32_t caster, int32_t target);

 protected:
  void AtTarget(TFightHum& caster, TFightHum& target) override;
};
