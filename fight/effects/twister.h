#pragma once
// TTWISTER (effect 132): four wind streaks meet on the target, a tornado of two orbiting lights
// stands there, and the fighters around it are lifted and dropped as by the claw sweep.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/effects/claw_lift.h"

class TTWISTER : public TPlainEffect {
 public:
  TTWISTER(int32_t caster, int32_t target);
  ~TTWISTER();

  TSavedFighters Saved{{Caster, 1}};
  // The targets, their lights and their lift; their ground shadows, made at the lift.
  TClawLift Lift;
  std::array<std::unique_ptr<TLight>, TClawLift::MaxTargets> Shadows;

  void Run();
  void DrawOver();
};
