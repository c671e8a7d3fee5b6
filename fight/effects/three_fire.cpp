/*
 * Plays a burst as steps moved on by repeated calls of Run: the cast, a wait, then three
 * overlapping lights and one strike on the target.
 */
#include "fight/effects/three_fire.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

void TThreeFire::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1:
      CastThenWait(*this, c, FireCastOver, 1, 800);
      break;
    case 2:
      if (Wait.Passed()) Step = 3;
      break;
    case 3:
      StartLayerRow(Caster, 2, 3, 10108,
                    LightRow({t->X + 20, t->Y - 10}, 1, 14, 14, 80, 2, 1, 20, 110));
      StartLayerRow(Caster, 3, 3, 10108, LightRow(PointOf(*t), 1, 14, 14, 130, 2, 1, 20, 110));
      StartLayerRow(Caster, 4, 3, 10108,
                    LightRow({t->X - 20, t->Y}, 1, 14, 14, 110, 2, 1, 20, 110));
      StrikeTarget(Caster, Target, 1);
      Step = 4;
      break;
    default:
      // Slot 3 has the slowest frames, 130 ms against 80 and 110, so the close waits on it rather
      // than on slots 2 or 4.
      CloseWhen(*this, 4, SlotOut(Caster, 3));
      break;
  }
}
