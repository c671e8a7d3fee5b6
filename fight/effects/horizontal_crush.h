#pragma once
// THorizontalCrush (effect 43): three boulders drop onto the target's row, roll across the
// screen along a fixed path for that row and squash the row flat.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class THorizontalCrush : public TPlainEffect {
 public:
  THorizontalCrush(int32_t caster, int32_t target);
  ~THorizontalCrush();

  TSavedFighters Saved{{Caster, 1}};
  // The squash's stamp: the row is pressed down a tenth each 100 ms from it on.
  TEffectWait SquashWait;
  std::array<std::unique_ptr<TLight>, 10> Dust;
  std::array<uint8_t, 5> Targets{};
  uint8_t TargetCount = 0;

  void Run();
  void DrawOver();
};
