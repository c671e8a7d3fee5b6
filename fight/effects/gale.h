#pragma once
// TGale (effect 118): a whirl lifts the target into the air.
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/clock.h"

class TGale : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  TDateTime Stamp = 0;
  int32_t Wait = 0;

  void Run() override;
};
