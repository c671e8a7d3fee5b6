/*
 * Sends a gust from the caster to the target and pushes the target back when it arrives. The hit
 * waits for the light in slot 6, so its moment depends on the distance between the two and not on
 * a timer.
 */
#include "fight/effects/drive_wind.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

void TDriveWind::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1:
      CastThenWait(*this, c, WindCast, FixedLayer, 800);
      break;
    case 2:
      if (!Wait.Passed()) break;
      StartRow(Caster, 6, 10017,
               FlyingRow(PointOf(*c), PointOf(*t), 0.36, 1, 6, 6, 50, 3, 1, 20, 15));
      ShowHitOn(Caster, Target, 2, 1);
      Step = 3;
      break;
    case 3: {
      if (!SlotArrived(Caster, 6)) break;
      ApplyHitOn(Caster, Target, TakeHitPose, 1);
      ShowHitOn(Caster, Target, 1, 1);
      // Looked up again after the hit has been applied, so that the pose and the push are skipped
      // if the fighter is no longer found.
      t = EffectFighter(Target);
      if (!t) break;
      t->SetAction(TakeHitPose);
      const TPoint back = t->GetOffsetPoint(2, 60);
      t->WalkTo(back.X, back.Y, false);
      t->Speed = 0.16;
      WaitThen(*this, 300, 4);
      break;
    }
    case 4:
      if (Wait.Passed()) Finished = 1;
      break;
    default:
      Finished = 1;
      break;
  }
}
