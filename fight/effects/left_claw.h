#pragma once
// TLeftClaw (effect 239): the left claw strikes up to six fighters twice; each is thrown back
// 150 px up the screen with a fading streak and a shadow left on the ground.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TLeftClaw : public TPlainEffect {
 public:
  TLeftClaw(int32_t caster, int32_t target);
  ~TLeftClaw();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, 6> Targets{};
  uint8_t TargetCount = 0;
  std::array<std::unique_ptr<TLight>, 6> Streaks;
  std::array<std::unique_ptr<TLight>, 6> Shadows;

  void Run();
  void DrawOver();
};
