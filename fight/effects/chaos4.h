#pragma once
// TChaos4 (effect 235): the boss's confusion cast on up to four fighters around the target,
// who spin under a light.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/fighter_state.h"
#include "platform/clock.h"

class TLight;

class TChaos4 {
 public:
  TChaos4(int32_t caster, int32_t target);
  ~TChaos4();
  TChaos4(const TChaos4&) = delete;
  TChaos4& operator=(const TChaos4&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  TFighterState CasterState{};
  std::array<TFighterState, 4> TargetStates{};
  uint8_t TargetCount = 0;
  std::array<uint8_t, 4> Targets{};
  uint8_t Step = 1;
  std::array<std::unique_ptr<TLight>, 4> TargetLights;
  TDateTime Stamp = 0;
  int32_t Wait = 0;

  void Run();
  void DrawOver();
};
