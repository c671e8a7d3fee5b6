#pragma once
// TAddSp (effect 55): the spell that gives back spirit: the healing cast, the spirit on the target,
// the closing cast.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TAddSp : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
