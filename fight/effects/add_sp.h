#pragma once
// TAddSp (effect 55): the spell that gives back spirit: the healing cast, the spirit on the target,
// the closing cast.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/clock.h"

class TFightHum;

class TAddSp : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  TDateTime Stamp = 0;
  uint32_t Wait = 0;

  void Run() override;
};
