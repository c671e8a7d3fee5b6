/*
 * Walks the caster up to the target, casts, and sends it home after the strike. Two lights follow
 * one another in slot 6, timed by the phases of the cast action, and the effect closes once the
 * caster is idle again.
 */
#include "fight/effects/rag_fire.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

void TRagFire::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1: {
      const TPoint p = t->GetOffsetPoint(1, 60);
      c->WalkTo(p.X, p.Y, true);
      c->SetAction(ActWalk);
      c->Speed = 1.0;
      Step = 2;
      break;
    }
    case 2:
      // The cast waits for the walk to end, since its action would replace the walking one.
      if (!c->Idle) break;
      StartAction(*c, CastAction);
      FaceFighter(*c, *t);
      Step = 3;
      break;
    case 3:
      if (!AtPhase(*c, 1)) break;
      StartRow(Caster, 6, 10037, LightRow({t->X + 5, t->Y}, 1, 24, 24, 30, 2, 1, 35, 20));
      Step = 4;
      break;
    case 4: {
      // The strike falls together with the second light, which takes over the slot of the first.
      if (!AtPhase(*c, 0)) break;
      StartRow(Caster, 6, 10055, LightRow({t->X + 5, t->Y}, 1, 21, 21, 30, 2, 1, 35, 30));
      StrikeTarget(Caster, Target, 1);
      c->SetAction(RunAction);
      RunHomeFacing(*c);
      Step = 5;
      break;
    }
    default:
      CloseWhen(*this, 5, c->Idle);
      break;
  }
}
