#pragma once
// TDriveWind (effect 114): a gust drives the target back.
#include <cstdint>

#include "fight/base_skill.h"

class TDriveWind : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  void Run() override;
};
