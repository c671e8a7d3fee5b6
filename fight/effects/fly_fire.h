#pragma once
// TFlyFire (effect 86): the flying flame strikes the target twice, from behind and from in front.
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/clock.h"

class TFlyFire : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  TDateTime Stamp = 0;
  int32_t Wait = 0;

  void Run() override;
};
