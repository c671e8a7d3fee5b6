#pragma once
// TFireArrow (effect 83): fire arrows fly at up to three fighters of the target's row.
#include <array>
#include <cstdint>

#include "fight/base_skill.h"

class TFireArrow : public TPlainEffect {
 public:
  TFireArrow(int32_t caster, int32_t target);
  ~TFireArrow();

  TSavedFighters Saved{{Caster, 1}};
  uint8_t Landed = 0;
  std::array<uint8_t, 3> Targets{};
  uint8_t TargetCount = 0;
  // Which arrows have struck.
  std::array<uint8_t, 3> Struck{};

  void Run();
  bool IsFinished() const { return Step == 5; }
};
