/*
 * Casts, then strikes once and shows the water for 800 ms.
 */
#include "fight/effects/flood.h"

#include "core/time_helpers.h"
#include "fight/effects/cast_spell.h"
#include "fight/effects/melee_strike.h"
#include "fight/fight_hum.h"

void TFlood::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  if (Step <= 2) {
    // Nothing here raises Step, so OpeningDone must move it past 2, or the strike would repeat.
    if (!OpeningDone(*this, TOpening{QuickWaterCast, true, 1000}, Wait)) return;
    PlainStrike(Caster, Target);
    StartRow(Caster, 6, 10048,
             LightRow({t->X, t->Y - t->FigureHeight + 45}, 1, 4, 4, 40, 1, 1, 255, 10));
    Wait.Start(800);
    return;
  }
  if (Wait.Passed()) Finished = 1;
}
