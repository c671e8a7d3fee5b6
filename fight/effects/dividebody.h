#pragma once
// TDividebody (effect 120): the split body; the caster splits toward the neighbouring row.
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/clock.h"

class TDividebody : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  TDateTime Stamp = 0;
  int32_t Wait = 0;

  void Run() override;
};
