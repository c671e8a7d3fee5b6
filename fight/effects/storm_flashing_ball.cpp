/*
 * Runs a timed chain of cast lights, a flying ball, a burst on the target and a field shake with
 * the hit. Step 3 waits for the ball in slot 3 to arrive, the other waiting steps for time. Each
 * light has its own slot, so earlier ones can play on while later ones start.
 */
#include "fight/effects/storm_flashing_ball.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

TStormFlashingBall::~TStormFlashingBall() {
  StopSlots(Caster, 1, 9);
  // The shake begins in step 4 and is normally ended by the last step; an effect destroyed in
  // between has to end it here.
  Shake(false);
}

void TStormFlashingBall::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const TPoint at = PointOf(*c);
  const TPoint to = PointOf(*t);
  switch (Step) {
    case 1:
      CastWithGlow(*c, WindCast, 1);
      StartLayerRow(Caster, 2, 3, 10137, LightRow(PointOf(*c), 1, 15, 15, 50, 2, 1, 30, 60));
      WaitThen(*this, 600, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      ShowHitOn(Caster, Target, 2, 1);
      StartLayerRow(Caster, 3, 3, 10049,
                    FlyingRow({at.X - 30, at.Y}, to, 0.66, 1, 3, 3, 80, 3, 1, 30, 0));
      Step = 3;
      break;
    case 3:
      if (!SlotArrived(Caster, 3)) break;
      ShowHitOn(Caster, Target, 1, 1);
      StartLayerRow(Caster, 4, 1, 10346, LightRow({to.X + 10, to.Y}, 1, 17, 17, 50, 2, 0, 30, 65));
      StartLayerRow(Caster, 5, 3, 10417, LightRow({to.X + 5, to.Y}, 1, 8, 8, 100, 2, 0, 30, 10));
      // Only the pose and the burst lights come with the ball's arrival; the hit is applied in
      // step 4, after a further wait.
      t->SetAction(TakeHitPose);
      WaitThen(*this, 500, 4);
      break;
    case 4:
      if (!Wait.Passed()) break;
      Shake(true);
      StartLayerRow(Caster, 6, 3, 10019, LightRow({to.X - 5, to.Y}, 1, 15, 15, 80, 1, 1, 30, 50));
      StartLayerRow(Caster, 7, 3, 10414, LightRow({to.X + 25, to.Y}, 1, 9, 9, 100, 2, 0, 30, 60));
      t->SetAction(TakeHitPose);
      ApplyHitOn(Caster, Target, TakeHitPose, 1);
      WaitThen(*this, 800, 5);
      break;
    case 5:
      if (!Wait.Passed()) break;
      Step = 6;
      break;
    default:
      Shake(false);
      Finished = 1;
      break;
  }
}
