#pragma once
// THealthDrawer (effect 126): the caster draws the health out of three fighters of the target's
// row.
#include <array>
#include <cstdint>

#include "fight/base_skill.h"

class THealthDrawer : public TPlainEffect {
 public:
  THealthDrawer(int32_t caster, int32_t target);
  ~THealthDrawer();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, 3> Targets{};
  uint8_t TargetCount = 0;

  void Run();
};
