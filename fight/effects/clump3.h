#pragma once
// TClump3 (effect 174): the third-grade clump: earth closing round each fighter of the target's
// row beside it, then the dust over them.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TClump3 : public TPlainEffect {
 public:
  TClump3(int32_t caster, int32_t target);
  ~TClump3();

  TSavedFighters Saved{{Caster, 1}};
  std::array<uint8_t, GroupTargetsMax> Targets{};
  uint8_t TargetCount = 0;
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> FirstWave;
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> SecondWave;

  void Run();
  void DrawOver();
  bool IsFinished() const;
};
