#pragma once
// TTurtlePoison (effect 240): poison bubbles rise on up to four fighters around the
// target of the turtle boss.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "fight/base_skill.h"

class TLight;

class TTurtlePoison : public TPlainEffect {
 public:
  TTurtlePoison(int32_t caster, int32_t target);
  ~TTurtlePoison();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, 4> Targets{};
  uint8_t TargetCount = 0;
  // The bubbles, eight for each target.
  std::vector<std::unique_ptr<TLight>> Bubbles;

  void Run();
  void DrawOver();
};
