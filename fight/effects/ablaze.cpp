/*
 * Shoots a light from caster to target and, when it arrives, replaces it with a burst and strikes.
 * Both lights use slot 6 of the caster, so the closing SlotOut test waits for the burst.
 */
#include "fight/effects/ablaze.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/melee_strike.h"
#include "fight/fight_hum.h"

void TAblaze::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  if (Step <= 2) {
    if (OpeningDone(*this, TOpening{FireCast, true, 800}, Wait))
      StartRow(Caster, 6, t->Side == 1 ? 10135 : 10134,
               FlyingRow(PointOf(*c), PointOf(*t), FightSpeed, 1, 7, 7, 50, 4, 1, 255, 0));
    return;
  }
  // Run never sets 3 itself; the opening has to leave Step there.
  if (Step == 3) {
    if (!SlotArrived(Caster, 6)) return;
    StartRow(Caster, 6, 10133, LightRow(PointOf(*t), 1, 16, 16, 30, 2, 1, 30, 50));
    PlainStrike(Caster, Target);
    Step = 4;
  } else if (SlotOut(Caster, 6)) {
    Finished = 1;
  }
}
