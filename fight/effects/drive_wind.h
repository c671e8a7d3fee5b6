#pragma once
// TDriveWind (effect 114): a gust drives the target back.
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/clock.h"

class TDriveWind : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  TDateTime Stamp = 0;
  int32_t Wait = 0;

  void Run() override;
};
