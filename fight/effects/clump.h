#pragma once
// TClump (effect 21): the clump of earth that closes round the target under the earth cast.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/clock.h"

class TFightHum;

class TClump : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  TDateTime Stamp = 0;
  uint32_t Wait = 0;

  void Run() override;
};
