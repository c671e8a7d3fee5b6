#pragma once
// TBeacon (effect 92): the beacon fire falls on the whole side of the target.
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/clock.h"

class TBeacon : public TGroupSkill {
 public:
  TBeacon(int32_t caster, int32_t target);

  TDateTime Stamp = 0;
  int32_t Wait = 0;

  void Run() override;
};
