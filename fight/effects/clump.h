#pragma once
// TClump (effect 21): the clump of earth that closes round the target under the earth cast.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TClump : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
