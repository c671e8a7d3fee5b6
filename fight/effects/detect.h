#pragma once
// TDetect (effect 8): the scouting spell; the caster steps out and glows, and two scanning
// lights play on the target.
#include <cstdint>

#include "fight/effects/support_spell.h"

class TFightHum;

class TDetect : public TSupportSpell {
 public:
  TDetect(int32_t caster, int32_t target);

 protected:
  void AtTarget(TFightHum& caster, TFightHum& target) override;
};
