#pragma once
// TChaos4 (effect 235): the boss's confusion cast on up to four fighters around the target,
// who spin under a light.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TChaos4 : public TPlainEffect {
 public:
  TChaos4(int32_t caster, int32_t target);
  ~TChaos4();

  TSavedFighters Saved{{Caster, 1}};
  uint8_t TargetCount = 0;
  std::array<uint8_t, 4> Targets{};
  std::array<std::unique_ptr<TLight>, 4> TargetLights;

  void Run();
  void DrawOver();
};
