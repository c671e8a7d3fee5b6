#pragma once
// TMagicProtect (effect 152): a shield rises on the target.
#include <cstdint>

#include "fight/base_skill.h"

class TMagicProtect : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
