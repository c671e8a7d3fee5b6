#pragma once
// TBodyMindHealth (effect 74): a healing glow on the fighters the action's variant chooses.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TBodyMindHealth : public TPlainEffect {
 public:
  TBodyMindHealth(int32_t caster, int32_t target, uint8_t kind);
  ~TBodyMindHealth();

  TSavedFighters Saved{{Caster, 1}};
  // The group pattern of the fighters healed; 0 counts as the target alone.
  uint8_t Kind = 0;
  std::array<std::unique_ptr<TLight>, 10> LightsA;
  std::array<std::unique_ptr<TLight>, 10> LightsB;
  std::array<uint8_t, 10> Targets{};
  uint8_t TargetCount = 0;

  void Run();
  void DrawOver();
};
