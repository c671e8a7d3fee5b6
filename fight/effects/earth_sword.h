#pragma once
// TEarthSword (effect 40): the caster runs up and strikes; three bursts of earth break out at the
// target.
#include <cstdint>

#include "fight/fighter_state.h"
#include "platform/clock.h"

class TEarthSword {
 public:
  TEarthSword(int32_t caster, int32_t target);
  ~TEarthSword();
  TEarthSword(const TEarthSword&) = delete;
  TEarthSword& operator=(const TEarthSword&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TFighterState CasterState{};
  TFighterState TargetState{};
  TDateTime Stamp = 0;
  int32_t Wait = 0;
  uint8_t Step = 1;

  void Run();
};
