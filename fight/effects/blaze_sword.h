#pragma once
// TBlazeSword (effect 82): the burning blade that falls down a slope onto the target, from the left
// onto the near side and from the right onto the far side.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TBlazeSword : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
