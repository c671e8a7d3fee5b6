#pragma once
// TThreeFire (effect 87): three fires burst on the target.
#include <cstdint>

#include "fight/base_skill.h"

class TThreeFire : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
