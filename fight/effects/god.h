#pragma once
// TGod (effect 13): the blessing; a coin flies to the target.
#include <cstdint>

#include "fight/effects/support_spell.h"

class TFightHum;

class TGod : public TSupportSpell {
 public:
  TGod(int32_t caster, int32_t target);
  ~TGod() override;

 protected:
  void AtTarget(TFightHum& caster, TFightHum& target) override;
  bool Played(TFightHum& caster, TFightHum& target) override;
};
