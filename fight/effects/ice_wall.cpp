#include "fight/effects/ice_wall.h"

#include "fight/effects/cast_spell.h"
#include "fight/fight_hum.h"

void TIceWall::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  if (Step <= 2) {
    if (!OpeningDone(*this, TOpening{WaterCast, false, 1200}, Wait)) return;
    const TPoint p = t->GetCellPoint();
    WallSlot = t->Side == 1 ? 1 : 2;
    const TPoint at = t->Side == 1 ? TPoint{p.X - 15, p.Y + 25} : TPoint{p.X + 15, p.Y + 55};
    StartRow(Caster, WallSlot, 10018, LightRow(at, 1, 8, 8, 25, 1, 0, 18, 0));
    StartRow(Caster, 7, 10019, LightRow(p, 1, 15, 15, 15, 1, 0, 35, 35));
    return;
  }
  // The first call applies the whole result; the later ones find nothing left.
  ApplyOnly(Caster, Target);
  if (DoneAtFrame(Caster, WallSlot, 7) && DoneAtFrame(Caster, 7, 14)) Finished = 1;
}
