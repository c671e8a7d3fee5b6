/*
 * After the healing cast, starts two lights on the target, in the caster's slots 6 and 7, then
 * leaves every later step to the closing cast, which is handed slot 7.
 */
#include "fight/effects/add_sp.h"

#include "fight/effects/cast_spell.h"
#include "fight/fight_hum.h"

void TAddSp::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  if (Step <= 2) {
    if (!HealingCastDone(*this, Wait)) return;
    StartRow(Caster, 6, 10022, LightRow({t->X, t->Y - 35}, 12, 1, 12, 66, 2, 0, 20, 50));
    StartRow(Caster, 7, 10035, LightRow(PointOf(*t), 1, 25, 25, 32, 2, 0, 20, 10));
    return;
  }
  RunClosingCast(*this, 7, 3);
}
