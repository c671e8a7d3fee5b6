#pragma once
// TBodyMindHealth (effect 74): a healing glow on the fighters the action's variant chooses.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TBodyMindHealth {
 public:
  TBodyMindHealth(int32_t caster, int32_t target, uint8_t kind);
  ~TBodyMindHealth();
  TBodyMindHealth(const TBodyMindHealth&) = delete;
  TBodyMindHealth& operator=(const TBodyMindHealth&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  TSavedFighters Saved{{Caster, 1}};
  int32_t Target = 0;
  TEffectWait Wait;
  uint8_t Step = 1;
  // The group pattern of the fighters healed; 0 counts as the target alone.
  uint8_t Kind = 0;
  std::array<std::unique_ptr<TLight>, 10> LightsA;
  std::array<std::unique_ptr<TLight>, 10> LightsB;
  std::array<uint8_t, 10> Targets{};
  uint8_t TargetCount = 0;

  void Run();
  void DrawOver();
};
