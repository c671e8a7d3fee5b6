#pragma once
// TDisMirror (effect 29): the spell that takes a mirror off the target.
#include <cstdint>

#include "fight/effects/support_spell.h"

class TFightHum;

class TDisMirror : public TSupportSpell {
 public:
  TDisMirror(int32_t caster, int32_t target);

 protected:
  void AtTarget(TFightHum& caster, TFightHum& target) override;
};
