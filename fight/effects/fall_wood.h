#pragma once
// TFallWood (effect 22): the log that falls on the target under the earth cast and splinters.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TFallWood : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
