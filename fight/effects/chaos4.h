#pragma once
// TChaos4 (effect 235): the boss's confusion cast on up to four fighters around the target,
// who spin under a light.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TChaos4 {
 public:
  TChaos4(int32_t caster, int32_t target);
  ~TChaos4();
  TChaos4(const TChaos4&) = delete;
  TChaos4& operator=(const TChaos4&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  TSavedFighters Saved{{Caster, 1}};
  uint8_t TargetCount = 0;
  std::array<uint8_t, 4> Targets{};
  uint8_t Step = 1;
  std::array<std::unique_ptr<TLight>, 4> TargetLights;
  TEffectWait Wait;

  void Run();
  void DrawOver();
};
