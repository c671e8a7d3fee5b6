#pragma once
// TLionSnap (effect 213): the caster turns into a lion that leaps on the target and claws it.
#include "fight/base_skill.h"

class TLionSnap : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;
  // The lion took the caster's place: the caster shows again.
  ~TLionSnap() override;

  void Run() override;
};
