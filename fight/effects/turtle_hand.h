#pragma once
// TTurtleHand (effect 242): a hand slam of the turtle boss that throws every fighter of the side
// back and down.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TTurtleHand {
 public:
  TTurtleHand(int32_t caster, int32_t target);
  ~TTurtleHand();
  TTurtleHand(const TTurtleHand&) = delete;
  TTurtleHand& operator=(const TTurtleHand&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 1}};
  TEffectWait Wait;
  std::array<uint8_t, 10> Targets{};
  uint8_t TargetCount = 0;
  uint8_t Step = 1;

  void Run();
};
