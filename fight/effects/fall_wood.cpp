/*
 * Times the hit, the end of the shaking and the last burst by frames 4, 6 and 10 of the light in
 * slot 6. The finish depends on slot 7 instead, the burst started together with the hit.
 */
#include "fight/effects/fall_wood.h"

#include "fight/effects/cast_spell.h"
#include "fight/fight_hum.h"

void TFallWood::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  if (Step <= 2) {
    if (OpeningDone(*this, EarthOpening, Wait))
      StartRow(Caster, 6, 10024, LightRow(PointOf(*t), 1, 14, 14, 60, 2, 0, 255, 15));
    return;
  }
  switch (Step) {
    case 3:
      if (!AtFrame(Caster, 6, 4)) break;
      ApplyOnly(Caster, Target);
      StartRow(Caster, 7, 10016, LightRow({t->X, t->Y + 30}, 1, 15, 15, 60, 2, 0, 30, 15));
      ShowHitOn(Caster, Target, 1, 1);
      Shake(true);
      Step = 4;
      break;
    case 4:
      if (!DoneAtFrame(Caster, 6, 6)) break;
      StartRow(Caster, 8, 10016, LightRow({t->X - 40, t->Y - 20}, 1, 6, 15, 20, 2, 0, 20, 15));
      Shake(false);
      Step = 5;
      break;
    case 5:
      if (!DoneAtFrame(Caster, 6, 10)) break;
      // Takes slot 8 over from the burst of step 4; slot 7 must stay untouched because the final
      // step waits for its frame 14.
      StartRow(Caster, 8, 10016, LightRow({t->X + 60, t->Y + 20}, 1, 15, 15, 30, 2, 0, 25, 15));
      Step = 6;
      break;
    default:
      if (DoneAtFrame(Caster, 7, 14)) Finished = 1;
      break;
  }
}
