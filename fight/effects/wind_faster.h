#pragma once
// TWindFaster (effect 129): the cast of the wind speed-up: a wind mark on each fighter of the
// target's row; the lasting mark is the status that the action's results start.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TWindFaster : public TPlainEffect {
 public:
  TWindFaster(int32_t caster, int32_t target);
  ~TWindFaster();

  TSavedFighters Saved{{Caster, 1}};
  std::array<std::unique_ptr<TLight>, 5> Marks;
  std::array<uint8_t, 5> Targets{};
  uint8_t TargetCount = 0;

  void Run();
  void DrawOver();
};
