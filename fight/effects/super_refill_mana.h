#pragma once
// TSuperRefillMana (effect 63): two waves of glow on the fighters of the action's area; their
// results land when the effect goes.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TSuperRefillMana : public TPlainEffect {
 public:
  TSuperRefillMana(int32_t caster, int32_t target, uint8_t areaKind);
  ~TSuperRefillMana();

  TSavedFighters Saved{{Caster, 1}};
  // The group pattern of the fighters refilled; 0 counts as the target alone.
  uint8_t AreaKind = 1;
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> FirstWave, SecondWave;
  std::array<uint8_t, GroupTargetsMax> Targets{};
  uint8_t TargetCount = 0;

  void Run();
  void DrawOver();
};
