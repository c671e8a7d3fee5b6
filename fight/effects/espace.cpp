/*
 * Acts on the target, not the caster: it runs 60 back from where it stands and is hidden once
 * idle. Finished follows on the Run after the hiding, or at once when the target is gone.
 */
#include "fight/effects/espace.h"

#include "fight/effects/effect_steps.h"
#include "fight/effects/melee_strike.h"
#include "fight/fight_hum.h"

namespace {
constexpr double FleeingSpeed = 0.12;
}  // namespace

void TEspace::Run() {
  TFightHum* t = EffectFighter(Target);
  if (!t) {
    Finished = 1;
    return;
  }
  switch (Step) {
    case 1: {
      const TPoint p = t->GetOffsetPoint(2, 60);
      t->WalkTo(p.X, p.Y, true);
      t->SetAction(RunAction);
      t->Speed = FleeingSpeed;
      t->SetFightState(DashState);
      Step = 2;
      break;
    }
    case 2:
      if (!t->Idle) break;
      t->Visible = 0;
      Step = 3;
      break;
    default:
      Finished = 1;
      break;
  }
}
