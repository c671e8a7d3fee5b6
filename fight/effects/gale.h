#pragma once
// TGale (effect 118): a whirl lifts the target into the air.
#include <cstdint>

#include "fight/base_skill.h"

class TGale : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
