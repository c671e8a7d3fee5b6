/*
 * Declares a support spell that adds to its base just its own cast data and target lights.
 */
#pragma once
// TVitality (effect 151): the vitality spell.
#include <cstdint>

#include "fight/effects/support_spell.h"

class TFightHum;

class TVitality : public TSupportSpell {
 public:
  TVitality(int32_t caster, int32_t target);

 protected:
  void AtTarget(TFightHum& caster, TFightHum& target) override;
};
