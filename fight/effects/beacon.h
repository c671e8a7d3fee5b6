#pragma once
// TBeacon (effect 92): the beacon fire falls on the whole side of the target.
#include <cstdint>

#include "fight/base_skill.h"

class TBeacon : public TGroupSkill {
 public:
  TBeacon(int32_t caster, int32_t target);

  void Run() override;
};
