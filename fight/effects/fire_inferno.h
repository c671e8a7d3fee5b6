#pragma once
// TFireInferno (effect 104): fire pillars and explosions break out on up to four fighters
// around the target.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TFireInferno {
 public:
  TFireInferno(int32_t caster, int32_t target);
  ~TFireInferno();
  TFireInferno(const TFireInferno&) = delete;
  TFireInferno& operator=(const TFireInferno&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 1}};
  TEffectWait Wait;
  // The pillars and explosions of each target: lights A, B and C.
  std::array<std::unique_ptr<TLight>, 4> LightsA;
  std::array<std::unique_ptr<TLight>, 4> LightsB;
  std::array<std::unique_ptr<TLight>, 4> LightsC;
  std::array<uint8_t, 4> Targets{};
  uint8_t TargetCount = 0;
  uint8_t Step = 1;

  void Run();
  void DrawOver();
};
