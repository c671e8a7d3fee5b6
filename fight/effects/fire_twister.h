#pragma once
// TFireTwister (effect 95): a column of fire walks from the caster to the target in 100 px
// strides and engulfs the fighters around it; their results land when the effect goes.
#include <array>
#include <cstdint>

#include "fight/base_skill.h"

class TFireTwister : public TPlainEffect {
 public:
  static constexpr size_t Most = 4;
  TFireTwister(int32_t caster, int32_t target);
  ~TFireTwister();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, Most> Targets{};
  uint8_t TargetCount = 0;
  // The distance to the target, and how far the fire has walked.
  int32_t Distance = 0;
  int32_t Walked = 0;
  // The stride's slots turn through 0..3.
  uint8_t Stride = 0;

  void Run();

 private:
  void WalkStride();
};
