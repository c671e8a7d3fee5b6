#pragma once
// TFloodWater (effect 52): a flood wave sweeps the target's row and washes its fighters back.
#include <array>
#include <cstdint>

#include "fight/base_skill.h"

class TFloodWater {
 public:
  TFloodWater(int32_t caster, int32_t target);
  ~TFloodWater();
  TFloodWater(const TFloodWater&) = delete;
  TFloodWater& operator=(const TFloodWater&) = delete;

  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 1}};
  TEffectWait Wait;
  std::array<uint8_t, 5> Targets{};
  uint8_t TargetCount = 0;
  uint8_t Step = 1;

  void Run();
  bool IsFinished() const { return Step == 6; }
};
