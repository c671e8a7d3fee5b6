#pragma once
// TTurtleHand (effect 242): a hand slam of the turtle boss that throws every fighter of the side
// back and down.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TTurtleHand : public TPlainEffect {
 public:
  TTurtleHand(int32_t caster, int32_t target);
  ~TTurtleHand();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, 10> Targets{};
  uint8_t TargetCount = 0;

  void Run();
};
