#pragma once
// TFlood (effect 53): the flood that pours over the target under the quick water cast.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TFlood : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
