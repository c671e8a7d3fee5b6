/*
 * Plays the healing cast and then two lights on the target, finishing when the one in slot 2 is
 * out.
 */
#include "fight/effects/heal.h"

#include "fight/effects/cast_spell.h"

void THeal::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  if (Step <= 2) {
    // Run never sets Step itself, so it relies on this call to move Step past 2; otherwise the
    // lights would restart on every call.
    if (!HealingCastDone(*this, Wait)) return;
    StartRow(Caster, 6, 10128, LightRow(PointOf(*t), 1, 15, 15, 50, 2, 1, 60, 40));
    StartRow(Caster, 2, 10004, LightRow(PointOf(*t), 1, 24, 24, 50, 2, 1, 20, 15));
    return;
  }
  if (SlotOut(Caster, 2)) Finished = 1;
}
