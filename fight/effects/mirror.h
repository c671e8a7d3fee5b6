#pragma once
// TMirror (effect 28): the mirror spell; the mirror rises beside the target, under the
// fighters on side 1 and over them on side 2.
#include <cstdint>

#include "fight/effects/support_spell.h"

class TFightHum;

class TMirror : public TSupportSpell {
 public:
  TMirror(int32_t caster, int32_t target);

 protected:
  void AtTarget(TFightHum& caster, TFightHum& target) override;
};
