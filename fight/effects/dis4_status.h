#pragma once
// TDis4Status (effect 234): the boss's status cast on up to four fighters around the target: a
// light rises over each and their new statuses come with the turn's results.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TDis4Status {
 public:
  TDis4Status(int32_t caster, int32_t target);
  ~TDis4Status();
  TDis4Status(const TDis4Status&) = delete;
  TDis4Status& operator=(const TDis4Status&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  TSavedFighters Saved{{Caster, 1}};
  uint8_t TargetCount = 0;
  std::array<uint8_t, 4> Targets{};
  uint8_t Step = 1;
  TEffectWait Wait;
  std::array<std::unique_ptr<TLight>, 4> TargetLights;

  void Run();
  void DrawOver();
};
