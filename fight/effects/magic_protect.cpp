#include "fight/effects/magic_protect.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

// Every light starts in the fixed layout, so that the shield on the target is drawn over all
// fighters and its glow right after the caster's own figure.
void TMagicProtect::Run() {
  TFightHum* c = nullptr;
  TFightHum* t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1:
      c->SetAction(CastAction);
      StartRow(Caster, 1, 10070, LightRow({c->X + 6, c->Y}, 1, 28, 32, 35, 1, 0, 30, 50));
      Step = 2;
      break;
    case 2:
      StartRow(Caster, 6, 10050, LightRow({t->X - 4, t->Y - 123}, 1, 3, 3, 110, 2, 0, 50, 0));
      StartRow(Caster, 7, 10412, LightRow({t->X, t->Y + 98}, 1, 9, 9, 80, 2, 0, 50, 0));
      StartRow(Caster, 2, 10752, LightRow({t->X + 4, t->Y + 39}, 1, 8, 8, 120, 1, 1, 50, 0));
      Step = 3;
      break;
    case 3:
      if (!SlotReached(Caster, 7, 6)) break;
      StartRow(Caster, 8, 10016, LightRow({t->X - 12, t->Y + 44}, 1, 15, 15, 45, 2, 0, 30, 25));
      Step = 4;
      break;
    default:
      CloseWhen(*this, 4, SlotOut(Caster, 7));
      break;
  }
}
