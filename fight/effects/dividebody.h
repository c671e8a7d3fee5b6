#pragma once
// TDividebody (effect 120): the split body; the caster splits toward the neighbouring row.
#include <cstdint>

#include "fight/base_skill.h"

class TDividebody : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
