#pragma once
// TTurtleDis6Status (effect 243): a status cast of the turtle boss on up to six fighters around the
// target.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TTurtleDis6Status : public TPlainEffect {
 public:
  TTurtleDis6Status(int32_t caster, int32_t target);
  ~TTurtleDis6Status();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, 6> Targets{};
  uint8_t TargetCount = 0;
  std::array<std::unique_ptr<TLight>, 6> TargetLights;
  // Set when the caster is a part of the boss whose other parts are hidden while it casts.
  uint8_t HideFlag = 0;

  void Run();
  void DrawOver();
};
