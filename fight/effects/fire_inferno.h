#pragma once
// TFireInferno (effect 104): fire pillars and explosions break out on up to four fighters
// around the target.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TFireInferno : public TPlainEffect {
 public:
  TFireInferno(int32_t caster, int32_t target);
  ~TFireInferno();

  TSavedFighters Saved{{Caster, 1}};
  // The pillars and explosions of each target: lights A, B and C.
  std::array<std::unique_ptr<TLight>, 4> LightsA;
  std::array<std::unique_ptr<TLight>, 4> LightsB;
  std::array<std::unique_ptr<TLight>, 4> LightsC;
  std::array<uint8_t, 4> Targets{};
  uint8_t TargetCount = 0;

  void Run();
  void DrawOver();
};
