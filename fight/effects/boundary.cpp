/*
 * Puts the caster in its cast pose, plays one shield light on slot 9 and finishes at that light's
 * frame 24.
 */
#include "fight/effects/boundary.h"

#include "core/time_helpers.h"
#include "fight/effects/cast_spell.h"
#include "fight/fight_hum.h"

void TBoundary::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1: {
      c->SetAction(CastAction);
      // The cell's point is used, so a target away from its cell does not shift the shield.
      const TPoint p = t->GetCellPoint();
      StartRow(Caster, 9, 10007,
               LightRow({t->Side == 1 ? p.X + 5 : p.X, p.Y}, 1, 25, 25, 30, 1, 0, 40, 30));
      Step = 2;
      break;
    }
    case 2:
      if (DoneAtFrame(Caster, 9, 24)) Finished = 1;
      break;
    default:
      break;
  }
}
