#pragma once
// TBiteSpiritPoisonous (effect 206): a poison serpent coils out of the cast and bites the
// target.
#include "fight/base_skill.h"

class TBiteSpiritPoisonous : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
