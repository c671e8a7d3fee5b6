#pragma once
// TSweepClaw (effect 236): a boss claw sweeps; every fighter it catches flies 200 px up, turns
// over, falls back and lands with a dust burst while the screen shakes.
#include <cstdint>

#include "fight/effects/claw_lift.h"

class TSweepClaw {
 public:
  TSweepClaw(int32_t caster, int32_t target);
  ~TSweepClaw();
  TSweepClaw(const TSweepClaw&) = delete;
  TSweepClaw& operator=(const TSweepClaw&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 1}};
  // The targets, their lights and their lift.
  TClawLift Lift;
  uint8_t Step = 1;

  void Run();
  void DrawOver();
};
