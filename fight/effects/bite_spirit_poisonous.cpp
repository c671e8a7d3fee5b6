/*
 * Shows a serpent beside the caster for a moment, then sends it at the target and strikes on its
 * arrival. Slots 3 and 4 carry the serpent and its glow through both phases, and the arrival of
 * slot 3 releases the hit. The caster then runs home while a 600 ms wait holds the effect open.
 */
#include "fight/effects/bite_spirit_poisonous.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

void TBiteSpiritPoisonous::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  // Both points are read anew on each call, so a step uses the places where the fighters stand at
  // that moment.
  const TPoint at = PointOf(*c);
  const TPoint to = PointOf(*t);
  // The serpent uncoils toward the target's side.
  const bool upper = t->Side == 2;
  const int32_t serpent = upper ? 10280 : 10279;
  const TPoint from{at.X + (upper ? -30 : 30), at.Y};
  const TPoint glow{at.X + (upper ? -35 : 30), at.Y};
  switch (Step) {
    case 1:
      CastWithGlow(*c, WindCast, 1);
      StartLayerRow(Caster, 2, 3, 10282, LightRow(PointOf(*c), 1, 10, 10, 50, 2, 1, 30, 80));
      Step = 2;
      break;
    case 2:
      StartLayerRow(Caster, 3, 3, serpent, LightRow(from, 1, 38, 38, 30, 2, 1, 255, 0));
      StartLayerRow(Caster, 4, 3, 10309, LightRow(glow, 1, 5, 5, 30, 2, 1, 30, 190));
      WaitThen(*this, 30, 3);
      break;
    case 3:
      if (!Wait.Passed()) break;
      // The same slots are started again from the same points, so the standing serpent turns into
      // the flying one without a jump.
      StartLayerRow(Caster, 3, 3, serpent, FlyingRow(from, to, 0.3, 1, 38, 38, 30, 3, 1, 255, 0));
      StartLayerRow(Caster, 4, 3, 10309, FlyingRow(glow, to, 0.3, 1, 5, 5, 30, 3, 1, 30, 190));
      Step = 4;
      break;
    case 4:
      if (!SlotArrived(Caster, 3)) break;
      StartLayerRow(Caster, 5, 3, 10369, LightRow(to, 9, 1, 9, 40, 2, 0, 30, 90));
      t->SetAction(TakeHitPose);
      ApplyHitOn(Caster, Target, TakeHitPose, 1);
      c->SetAction(RunAction);
      RunHome(*c);
      WaitThen(*this, 600, 5);
      break;
    default:
      CloseWhen(*this, 5, Wait.Passed());
      break;
  }
}
