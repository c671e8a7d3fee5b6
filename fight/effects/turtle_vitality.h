#pragma once
// TTurtleVitality (effect 246): a healing cast of the turtle boss on the whole side.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TTurtleVitality : public TPlainEffect {
 public:
  TTurtleVitality(int32_t caster, int32_t target);
  ~TTurtleVitality();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, 10> Targets{};
  uint8_t TargetCount = 0;
  std::array<std::unique_ptr<TLight>, 10> LightsA;
  std::array<std::unique_ptr<TLight>, 10> LightsB;

  void Run();
  void DrawOver();
};
