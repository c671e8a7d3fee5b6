#pragma once
// TAblaze (effect 89): the fire shot on an arc from the caster to the target, bursting into flame
// there.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TAblaze : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
