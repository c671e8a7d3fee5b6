#pragma once
// TIceBound (effect 46): the ice that closes round the target under the water cast.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TIceBound : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
