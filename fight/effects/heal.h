#pragma once
// THeal (effect 54): the healing spell: the healing cast, then the light of healing on the target.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class THeal : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
