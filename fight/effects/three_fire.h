#pragma once
// TThreeFire (effect 87): three fires burst on the target.
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/clock.h"

class TThreeFire : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  TDateTime Stamp = 0;
  int32_t Wait = 0;

  void Run() override;
};
