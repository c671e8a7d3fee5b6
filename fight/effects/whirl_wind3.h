#pragma once
// TWhirlWind3 (effect 176): the third-grade whirlwind: a spinning wind flying in from before each
// fighter of the target's row beside it.
#include <array>
#include <cstdint>

#include "fight/base_skill.h"

class TWhirlWind3 : public TPlainEffect {
 public:
  TWhirlWind3(int32_t caster, int32_t target);
  ~TWhirlWind3();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, GroupTargetsMax> Targets{};
  uint8_t TargetCount = 0;

  void Run();
};
