#pragma once
// TSweepClaw (effect 236): a boss claw sweeps; every fighter it catches flies 200 px up, turns
// over, falls back and lands with a dust burst while the screen shakes.
#include <cstdint>

#include "fight/effects/claw_lift.h"

class TSweepClaw : public TPlainEffect {
 public:
  TSweepClaw(int32_t caster, int32_t target);
  ~TSweepClaw();

  TSavedFighters Saved{{Caster, 1}};
  // The targets, their lights and their lift.
  TClawLift Lift;

  void Run();
  void DrawOver();
};
