#pragma once
// TDis4Status (effect 234): the boss's status cast on up to four fighters around the target: a
// light rises over each and their new statuses come with the turn's results.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TDis4Status : public TPlainEffect {
 public:
  TDis4Status(int32_t caster, int32_t target);
  ~TDis4Status();

  TSavedFighters Saved{{Caster, 1}};
  uint8_t TargetCount = 0;
  std::array<uint8_t, 4> Targets{};
  std::array<std::unique_ptr<TLight>, 4> TargetLights;

  void Run();
  void DrawOver();
};
