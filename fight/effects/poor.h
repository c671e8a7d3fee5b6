#pragma once
// TPoor (effect 12): the poverty spell; a coin flies to the target, which is left poor.
#include <cstdint>

#include "fight/effects/support_spell.h"

class TFightHum;

class TPoor : public TSupportSpell {
 public:
  TPoor(int32_t caster, int32_t target);
  ~TPoor() override;

 protected:
  void AtTarget(TFightHum& caster, TFightHum& target) override;
  bool Played(TFightHum& caster, TFightHum& target) override;
};
