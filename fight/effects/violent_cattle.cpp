/*
 * Plays the charge as a chain of steps: Run is called repeatedly, looks both fighters up afresh,
 * and either waits or does the work of the current step. A cast under the darkened field leads to
 * the walk to the target, then to the hit and the run home, and last to a 300 ms pause before
 * closing. The walks are waited for through the caster's Idle flag, the pauses through Wait.
 */
#include "fight/effects/violent_cattle.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

TViolentCattle::~TViolentCattle() {
  EndDarken();
}

void TViolentCattle::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const TPoint at = PointOf(*c);
  const TPoint to = PointOf(*t);
  const bool upper = t->Side == 2;
  const int32_t bull = upper ? 10388 : 10389;
  switch (Step) {
    case 1:
      DarkenField();
      c->SetAction(CastAction);
      StartLayerRow(Caster, 1, 1, 10010, LightRow(at, 1, 4, 4, 30, 2, 0, 255, 60));
      StartLayerRow(Caster, 2, 3, bull, LightRow(at, 1, 7, 7, 60, 2, 0, 30, 30));
      WaitThen(*this, 380, 2);
      break;
    case 2: {
      if (!Wait.Passed()) break;
      c->SetAction(RunAction);
      c->Speed = 0.44;
      c->WalkTo(to.X, to.Y, false);
      const TPoint dust = upper ? TPoint{at.X + 30, at.Y + 10} : TPoint{at.X - 30, at.Y - 10};
      StartLayerRow(Caster, 3, 3, 10024, FlyingRow(dust, to, 0.3, 7, 14, 14, 30, 3, 1, 255, 30));
      StartLayerRow(Caster, 4, 3, 10016, FlyingRow(at, to, 0.3, 1, 15, 15, 30, 3, 0, 30, 50));
      StartLayerRow(Caster, 5, 3, 10016, FlyingRow(at, to, 0.2, 1, 15, 15, 30, 3, 0, 30, 50));
      Step = 3;
      break;
    }
    case 3:
      if (!c->Idle) break;
      // The trail slots 3 to 5 are emptied first because the loop below fills the same slots
      // again, now with lights standing at the target.
      StopSlots(Caster, 3, 5);
      StartLayerRow(Caster, 2, 3, bull, LightRow(to, 1, 7, 7, 70, 2, 0, 30, 30));
      for (size_t s = 3; s <= 5; ++s)
        StartLayerRow(Caster, s, 3, 10000, LightRow(to, 1, 4, 4, 40, 2, 0, 255, 0));
      ApplyHitOn(Caster, Target, TakeHitPose, 1);
      c->Speed = 0.74;
      c->SetAction(RunAction);
      RunHome(*c);
      Step = 4;
      break;
    case 4:
      if (!c->Idle) break;
      WaitThen(*this, 300, 5);
      break;
    default:
      CloseWhen(*this, 5, Wait.Passed());
      break;
  }
}
