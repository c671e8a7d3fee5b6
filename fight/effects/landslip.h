#pragma once
// TLandslip (effect 44): rocks strike up to three fighters of the target's row at once while the
// screen shakes.
#include <array>
#include <cstdint>

#include "fight/base_skill.h"

class TLandslip {
 public:
  TLandslip(int32_t caster, int32_t target);
  ~TLandslip();
  TLandslip(const TLandslip&) = delete;
  TLandslip& operator=(const TLandslip&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 1}};
  TEffectWait Wait;
  std::array<uint8_t, 3> Targets{};
  uint8_t TargetCount = 0;
  uint8_t Step = 1;

  void Run();
};
