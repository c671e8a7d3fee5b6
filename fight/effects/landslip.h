#pragma once
// TLandslip (effect 44): rocks strike up to three fighters of the target's row at once while the
// screen shakes.
#include <array>
#include <cstdint>

#include "fight/base_skill.h"

class TLandslip : public TPlainEffect {
 public:
  TLandslip(int32_t caster, int32_t target);
  ~TLandslip();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, 3> Targets{};
  uint8_t TargetCount = 0;

  void Run();
};
