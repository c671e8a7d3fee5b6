#pragma once
// TFloodWater (effect 52): a flood wave sweeps the target's row and washes its fighters back.
#include <array>
#include <cstdint>

#include "fight/base_skill.h"

class TFloodWater : public TPlainEffect {
 public:
  TFloodWater(int32_t caster, int32_t target);
  ~TFloodWater();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, 5> Targets{};
  uint8_t TargetCount = 0;

  void Run();
  bool IsFinished() const { return Step == 6; }
};
