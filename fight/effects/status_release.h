#pragma once
// TStatusRelease (effect 73): the water cast, then a cleansing light over each fighter of the
// target's row beside it.
#include <array>
#include <cstdint>

#include "fight/base_skill.h"

class TStatusRelease : public TPlainEffect {
 public:
  TStatusRelease(int32_t caster, int32_t target);
  ~TStatusRelease();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, GroupTargetsMax> Targets{};
  uint8_t TargetCount = 0;

  void Run();
};
