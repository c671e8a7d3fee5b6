/*
 * Runs the cast, the flight of the wave, the impact and the blow as steps, each waiting for a
 * light in a chosen slot to run out or arrive. Slots are reused between steps, so the order of
 * waiting and starting matters. The darkening begins at arrival and the shaking at the blow, and
 * both end together 800 ms later.
 */
#include "fight/effects/weightless_wave.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

TWeightlessWave::~TWeightlessWave() {
  StopSlots(Caster, 1, 9);
  // Ended here as well as in step 5, since the effect may go before that step is reached.
  EndDarken();
  Shake(false);
}

void TWeightlessWave::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const TPoint at = PointOf(*c);
  const TPoint to = PointOf(*t);
  switch (Step) {
    case 1:
      StepToCast(*c, true);
      StartCastLight(Caster, EarthCastOnce);
      // The point is read again because at was taken before StepToCast, which may have moved the
      // caster.
      StartRow(Caster, 6, 10363, LightRow(PointOf(*c), 5, 9, 9, 80, 2, 0, 20, 110));
      StartRow(Caster, 7, 10147, LightRow(PointOf(*c), 1, 1, 1, 80, 1, 0, 20, 80));
      Step = 2;
      break;
    case 2:
      if (!SlotOut(Caster, 6)) break;
      StartRow(Caster, 6, 10063,
               FlyingRow({at.X, at.Y - 30}, {to.X, to.Y - 10}, 0.45, 1, 2, 2, 30, 3, 1, 255, 10));
      StartRow(Caster, 7, 10364, FlyingRow(at, to, 0.45, 1, 10, 10, 30, 3, 1, 30, 10));
      // The three lights at 0.4, 0.35 and 0.3 lag behind the wave's 0.45 and form its tail.
      StartRow(Caster, 8, 10016, FlyingRow(at, to, 0.4, 3, 15, 15, 30, 3, 0, 30, 30));
      StartRow(Caster, 9, 10016, FlyingRow(at, to, 0.35, 3, 10, 15, 30, 3, 0, 30, 30));
      StartRow(Caster, 4, 10016, FlyingRow(at, to, 0.3, 6, 15, 15, 30, 3, 0, 30, 30));
      Step = 3;
      break;
    case 3:
      // Slot 7 flies straight from caster to target, so its arrival times the impact; the slower
      // tail is not waited for.
      if (!SlotArrived(Caster, 7)) break;
      t->SetAction(TakeHitPose);
      DarkenField();
      StartRow(Caster, 6, 10363, LightRow(to, 1, 9, 9, 80, 2, 0, 20, 110));
      Step = 4;
      break;
    case 4:
      if (!SlotOut(Caster, 6)) break;
      StartRow(Caster, 9, 10439, LightRow(to, 1, 8, 8, 60, 1, 0, 20, 40));
      StartRow(Caster, 6, 10090, LightRow(to, 10, 1, 12, 60, 2, 0, 20, 60));
      StartRow(Caster, 3, 10008, LightRow(to, 1, 15, 15, 60, 1, 0, 20, 40));
      ApplyHitOn(Caster, Target, TakeHitPose, 1);
      ShowHitOn(Caster, Target, 2, 1);
      Shake(true);
      WaitThen(*this, 800, 5);
      break;
    case 5:
      if (!Wait.Passed()) break;
      Shake(false);
      EndDarken();
      Step = 6;
      break;
    default:
      Finished = 1;
      break;
  }
}
