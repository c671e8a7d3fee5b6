#pragma once
// TLimpid (effect 115): the clear-mind spell: the wind cast, and the glow on the target after it.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TLimpid : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
