#pragma once
// TAblaze (effect 89): the fire shot on an arc from the caster to the target, bursting into flame
// there.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/clock.h"

class TFightHum;

class TAblaze : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  TDateTime Stamp = 0;
  uint32_t Wait = 0;

  void Run() override;
};
