#pragma once
// TIceBound (effect 46): the ice that closes round the target under the water cast.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/clock.h"

class TFightHum;

class TIceBound : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  TDateTime Stamp = 0;
  uint32_t Wait = 0;

  void Run() override;
};
