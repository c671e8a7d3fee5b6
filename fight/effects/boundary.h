#pragma once
// TBoundary (effect 16): the boundary raised round the target; the base of the gold shield.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TBoundary : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
