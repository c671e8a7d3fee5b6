/*
 * Chains the healing cast, two lights on the target and the closing cast, which is given slot 7
 * and step 4.
 */
#include "fight/effects/pure_river.h"

#include "fight/effects/cast_spell.h"
#include "fight/fight_hum.h"

void TPureRiver::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  if (Step <= 2) {
    if (HealingCastDone(*this, Wait))
      StartRow(Caster, 6, 10022, LightRow({t->X, t->Y - 35}, 1, 12, 12, 33, 2, 0, 20, 50));
    return;
  }
  if (Step == 3) {
    // The second light reuses slot 6, so it waits until the first has run out.
    if (!SlotOut(Caster, 6)) return;
    StartRow(Caster, 6, 10025, LightRow({t->X, t->Y - 35}, 1, 24, 24, 33, 2, 0, 20, 50));
    StartRow(Caster, 7, 10033, LightRow(PointOf(*t), 1, 25, 25, 33, 2, 0, 20, 10));
    Step = 4;
    return;
  }
  RunClosingCast(*this, 7, 4);
}
