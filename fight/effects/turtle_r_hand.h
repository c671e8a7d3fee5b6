#pragma once
// TTurtleRHand (effect 244): the turtle boss's right hand strikes the whole side with a cluster of
// flashes on each fighter.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TTurtleRHand : public TPlainEffect {
 public:
  TTurtleRHand(int32_t caster, int32_t target);
  ~TTurtleRHand();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, 10> Targets{};
  uint8_t TargetCount = 0;
  // The flashes of each target: A, B and C under the fighters, D and E over them.
  std::array<std::array<std::unique_ptr<TLight>, 10>, 5> Flashes;

  void Run();
  void DrawOver();
  void DrawUnder();
};
