#include "fight/effects/bamboo_trap.h"

#include "fight/effects/cast_spell.h"
#include "fight/fight_hum.h"

namespace {
// A target the trap can move runs, facing, to a point of its own cell moved by an offset. A sealed
// one is held where it is, and a fallen one lies still.
void Jerk(TFightHum& t, TPoint by) {
  if ((t.SealByte >= 1 && t.SealByte <= 100) || t.Hp == 0) return;
  const TPoint cell = t.GetCellPoint();
  t.RunTo(cell.X + by.X, cell.Y + by.Y, true);
}
}  // namespace

void TBambooTrap::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  if (Step <= 2) {
    if (OpeningDone(*this, EarthOpening, Wait)) {
      StartRow(Caster, 6, 10021, LightRow({t->X - 15, t->Y}, 1, 15, 15, 60, 1, 0, 255, 38));
      StartRow(Caster, 1, 10010, LightRow({t->X + 5, t->Y + 10}, 1, 4, 4, 40, 1, 0, 255, 38));
    }
    return;
  }
  switch (Step) {
    case 3:
      if (!AtFrame(Caster, 6, 1)) break;
      StartRow(Caster, 7, 10016, LightRow({t->X + 10, t->Y + 20}, 1, 15, 15, 60, 1, 0, 20, 38));
      Jerk(*t, {-30, -35});
      Step = 4;
      break;
    case 4:
      if (!AtFrame(Caster, 6, 4)) break;
      StartRow(Caster, 8, 10016, LightRow({t->X - 25, t->Y + 5}, 1, 15, 15, 60, 1, 0, 40, 38));
      StartRow(Caster, 2, 10010, LightRow({t->X - 18, t->Y + 7}, 1, 4, 4, 40, 1, 0, 255, 38));
      Jerk(*t, {40, 0});
      Step = 5;
      break;
    case 5:
      if (!AtFrame(Caster, 6, 10)) break;
      StartRow(Caster, 7, 10016, LightRow({t->X + 40, t->Y + 30}, 1, 15, 15, 30, 1, 0, 30, 38));
      StartRow(Caster, 1, 10010, LightRow({t->X - 5, t->Y + 10}, 1, 4, 4, 30, 1, 0, 255, 38));
      ApplyOnly(Caster, Target);
      Jerk(*t, {0, 0});
      Step = 6;
      break;
    default:
      if (DoneAtFrame(Caster, 7, 14)) Finished = 1;
      break;
  }
}
