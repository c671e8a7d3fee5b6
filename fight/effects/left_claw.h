#pragma once
// TLeftClaw (effect 239): the left claw strikes up to six fighters twice; each is thrown back
// 150 px up the screen with a fading streak and a shadow left on the ground.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TLeftClaw {
 public:
  TLeftClaw(int32_t caster, int32_t target);
  ~TLeftClaw();
  TLeftClaw(const TLeftClaw&) = delete;
  TLeftClaw& operator=(const TLeftClaw&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, 6> Targets{};
  uint8_t TargetCount = 0;
  uint8_t Step = 1;
  TEffectWait Wait;
  std::array<std::unique_ptr<TLight>, 6> Streaks;
  std::array<std::unique_ptr<TLight>, 6> Shadows;

  void Run();
  void DrawOver();
};
