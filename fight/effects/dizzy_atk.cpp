/*
 * Plays a melee strike in steps: run to a point by the target, strike, run home, finish. A step
 * that waits polls the caster's Idle flag or animation phase and leaves at once, so Run has to be
 * called again and again.
 */
#include "fight/effects/dizzy_atk.h"

#include "fight/effects/effect_steps.h"
#include "fight/effects/melee_strike.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint8_t DizzyStrikeAction = 38;
}  // namespace

void TDizzyAtk::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1: {
      const TPoint p = t->GetOffsetPoint(2, 50);
      c->WalkTo(p.X, p.Y, true);
      c->SetAction(RunAction);
      c->Speed = 0.52;
      c->SetFightState(DashState);
      Step = 2;
      break;
    }
    case 2:
      if (!c->Idle) break;
      StartAction(*c, DizzyStrikeAction);
      FaceFighter(*c, *t);
      Step = 3;
      break;
    case 3:
      // The dizzy strike lands on its fourth frame.
      if (!AtPhase(*c, 3)) break;
      StartLayerRow(Caster, 1, 3, 10000, LightRow(PointOf(*t), 1, 4, 4, 50, 2, 0, 255, 0));
      StrikeTarget(Caster, Target, 1);
      Step = 4;
      break;
    case 4: {
      // Phase 0 coming round after the hit marks the end of the strike, so the run home does not
      // cut it short.
      if (!AtPhase(*c, 0)) break;
      c->SetAction(RunAction);
      RunHomeFacing(*c);
      c->SetFightState(0);
      Step = 5;
      break;
    }
    default:
      CloseWhen(*this, 5, c->Idle);
      break;
  }
}
