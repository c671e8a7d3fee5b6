#include "fight/effects/eight_fire.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/melee_strike.h"
#include "fight/fight_hum.h"

void TEightFire::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1:
      StepToCast(*c, true);
      StartRow(Caster, 6, 10064, LightRow({c->X + 12, c->Y}, 1, 17, 17, 40, 2, 1, 27, 110));
      Step = 2;
      break;
    case 2:
      if (!SlotOut(Caster, 6)) break;
      StartRow(Caster, 6, 10126, LightRow({c->X - 10, c->Y}, 1, 11, 11, 40, 2, 1, 27, 80));
      Step = 3;
      break;
    case 3:
      StartRow(Caster, 7, 10098, LightRow(PointOf(*t), 1, 9, 9, 50, 2, 1, 27, 160));
      StartRow(Caster, 8, 10099, LightRow(PointOf(*t), 1, 9, 9, 100, 2, 1, 27, 80));
      PlainStrike(Caster, Target);
      Step = 4;
      break;
    default:
      if (SlotOut(Caster, 8)) Finished = 1;
      break;
  }
}
