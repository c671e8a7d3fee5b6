#pragma once
// TFireGodWrath (effect 98): the fire god's flames stand over the target's side and its fire
// spirits circle there while the whole side burns.
#include <array>
#include <cstdint>

#include "fight/base_skill.h"

class TFireGodWrath : public TPlainEffect {
 public:
  TFireGodWrath(int32_t caster, int32_t target);
  ~TFireGodWrath();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, GroupTargetsMax> Targets{};
  uint8_t TargetCount = 0;

  void Run();
};
