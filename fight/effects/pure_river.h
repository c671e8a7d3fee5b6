#pragma once
// TPureRiver (effect 49): the pure river: the healing cast, the water falling on the target, the
// closing cast.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TPureRiver : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
