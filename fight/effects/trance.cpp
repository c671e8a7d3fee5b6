/*
 * Plays a spell cast, a light before the target, then the strike once slot 6 reaches frame 12, and
 * finishes when the strike's slot 7 is out.
 */
#include "fight/effects/trance.h"

#include "fight/effects/cast_spell.h"
#include "fight/fight_hum.h"

void TTrance::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  if (Step <= 2) {
    if (OpeningDone(*this, TOpening{MindCast, true, 800}, Wait))
      StartRow(Caster, 6, t->Side == 1 ? 10060 : 10059,
               LightRow(t->GetOffsetPoint(1, 50), 1, 16, 16, 80, 1, 0, 255, 0));
    return;
  }
  if (Step == 3) {
    if (!AtFrame(Caster, 6, 12)) return;
    const TPoint q = t->GetOffsetPoint(1, 25);
    StartRow(Caster, 7, 10016, LightRow({q.X - 15, q.Y}, 1, 15, 15, 60, 2, 0, 30, 35));
    // The step moves on right after, so the hit is applied once.
    ApplyOnly(Caster, Target);
    Step = 4;
  } else if (SlotOut(Caster, 7)) {
    Finished = 1;
  }
}
