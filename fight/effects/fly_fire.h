#pragma once
// TFlyFire (effect 86): the flying flame strikes the target twice, from behind and from in front.
#include <cstdint>

#include "fight/base_skill.h"

class TFlyFire : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
