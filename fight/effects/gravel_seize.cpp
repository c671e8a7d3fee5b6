/*
 * Poses the caster, waits 800 ms, then plays two gravel strips at the target, on different layers
 * and in slots 2 and 3 of the caster.
 */
#include "fight/effects/gravel_seize.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

void TGravelSeize::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1:
      PoseCastThenWait(*this, c, EarthCast, 1, 800);
      break;
    case 2:
      if (!Wait.Passed()) break;
      ShowHitOn(Caster, Target, 1, 1);
      StartLayerRow(Caster, 2, 1, 10547, LightRow(PointOf(*t), 1, 12, 12, 30, 1, 0, 255, 80));
      StartLayerRow(Caster, 3, 3, 10546, LightRow(PointOf(*t), 1, 12, 12, 30, 1, 0, 255, 50));
      Step = 3;
      break;
    case 3:
      // The gravel closes on the target at its tenth frame.
      if (!SlotReached(Caster, 3, 10)) break;
      ApplyHitOn(Caster, Target, TakeHitPose, 1);
      Step = 4;
      break;
    // The effect finishes on the call after the hit is applied, without waiting for the rest of
    // the twelve frames.
    default:
      Finished = 1;
      break;
  }
}
