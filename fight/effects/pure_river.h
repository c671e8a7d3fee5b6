#pragma once
// TPureRiver (effect 49): the pure river: the healing cast, the water falling on the target, the
// closing cast.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/clock.h"

class TFightHum;

class TPureRiver : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  TDateTime Stamp = 0;
  uint32_t Wait = 0;

  void Run() override;
};
