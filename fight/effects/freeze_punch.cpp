/*
 * Runs the caster up to the target, swings twice and lets ice grow over it. Run leaves each step
 * on one condition: the caster's arrival, 300 ms, frame 12 of the row in slot 7, then a closing
 * 800 ms. The hit is applied only in step 4, after both swings.
 */
#include "fight/effects/freeze_punch.h"

#include "fight/effects/effect_steps.h"
#include "fight/effects/melee_strike.h"
#include "fight/fight_hum.h"

TFreezePunch::~TFreezePunch() {
  StopSlots(Caster, 1, 9);
}

void TFreezePunch::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  // Taken anew at each call, so every row starts where the target stands at that moment.
  const TPoint to = PointOf(*t);
  switch (Step) {
    case 1: {
      c->SetFightState(DashState);
      c->SetAction(RunAction);
      c->Speed = RunSpeed;
      const TPoint p = t->GetFreeOffsetPoint(1, 60);
      c->RunTo(p.X, p.Y, true);
      Step = 2;
      break;
    }
    case 2:
      if (!c->Idle) break;
      c->SetAction(ShortAttackAction);
      StartRow(Caster, 6, 10415, LightRow({to.X + 30, to.Y}, 1, 9, 9, 80, 2, 0, 20, 40));
      StartRow(Caster, 1, 10289, LightRow({to.X + 10, to.Y}, 1, 13, 13, 80, 2, 0, 20, 120));
      StartRow(Caster, 2, 10289, LightRow({to.X + 10, to.Y}, 1, 13, 13, 80, 2, 0, 20, 80));
      StartRow(Caster, 3, 10420, LightRow({to.X + 10, to.Y}, 1, 9, 9, 80, 2, 0, 20, 70));
      WaitThen(*this, 300, 3);
      break;
    case 3:
      if (!Wait.Passed()) break;
      c->SetAction(ShortAttackAction);
      ShowHitOn(Caster, Target, 2, 1);
      StartRow(Caster, 7, 10012, LightRow(to, 1, 13, 13, 60, 1, 0, 20, 80));
      Step = 4;
      break;
    case 4:
      // The target freezes as the first ice has grown twelve frames.
      if (!SlotReached(Caster, 7, 12)) break;
      // Slot 7 is used again, so this row takes the place of the ice that has just grown there.
      StartRow(Caster, 7, 10395, LightRow(to, 1, 10, 10, 60, 1, 0, 20, 40));
      ShowHitOn(Caster, Target, 2, 2);
      ApplyHitOn(Caster, Target, TakeHitPose, 1);
      WaitThen(*this, 800, 5);
      break;
    default:
      // Step 5 comes here and closes when the 800 ms are over.
      CloseWhen(*this, 5, Wait.Passed());
      break;
  }
}
