/*
 * Runs the shared earth opening in steps 1 and 2, then takes the moments of strike, shaking and
 * end from the light in slot 6.
 */
#include "fight/effects/fall_stone.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/melee_strike.h"
#include "fight/fight_hum.h"

void TFallStone::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  if (Step <= 2) {
    // OpeningDone moves Step past 2 itself. Slot 6 must be started right here, because every later
    // step watches it.
    if (OpeningDone(*this, EarthOpening, Wait))
      StartRow(Caster, 6, 10008, LightRow(PointOf(*t), 1, 15, 15, 50, 2, 0, 255, 60));
    return;
  }
  switch (Step) {
    case 3:
      if (!AtFrame(Caster, 6, 8)) break;
      StartRow(Caster, 7, 10016, LightRow({t->X - 10, t->Y}, 1, 15, 15, 25, 1, 0, 50, 75));
      PlainStrike(Caster, Target);
      Shake(true);
      Step = 4;
      break;
    case 4:
      if (!DoneAtFrame(Caster, 6, 10)) break;
      Shake(false);
      Step = 5;
      break;
    default:
      if (SlotOut(Caster, 6)) Finished = 1;
      break;
  }
}
