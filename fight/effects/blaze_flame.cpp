/*
 * Burns two flames over a hidden target while a third light falls on it, then brings the target
 * back in its hit pose. After the opening, Run is paced by slot 6 alone.
 */
#include "fight/effects/blaze_flame.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/melee_strike.h"
#include "fight/fight_hum.h"
#include "media/light.h"

// The target is hidden from the end of the opening until step 4, so an effect cut short in between
// has to show it again.
TBlazeFlame::~TBlazeFlame() {
  if (TFightHum* t = EffectFighter(Target)) t->Visible = 1;
}

// The two flames that burn over the target, played once.
void TBlazeFlame::Blaze(const TFightHum& t) {
  StartRow(Caster, 6, 10069, LightRow({t.X - 18, t.Y - 30}, 1, 4, 4, 70, 2, 0, 30, 0));
  StartRow(Caster, 7, 10068, LightRow({t.X + 10, t.Y}, 1, 4, 4, 70, 2, 0, 30, 30));
}

void TBlazeFlame::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  if (Step <= 2) {
    if (!OpeningDone(*this, TOpening{FireCast, true, 800}, Wait)) return;
    Blaze(*t);
    StartRow(Caster, 8, 10037,
             FlyingRow({t->X - 18, t->Y - 400}, PointOf(*t), 0.56, 1, 24, 24, 30, 3, 1, 35, 20));
    PlainStrike(Caster, Target);
    t->Visible = 0;
    return;
  }
  // Each later step starts when slot 6 is out, and steps 3 and 4 refill it for the step after
  // them.
  if (!SlotOut(Caster, 6)) return;
  switch (Step) {
    case 3:
      Blaze(*t);
      Step = 4;
      break;
    case 4:
      Blaze(*t);
      FadeSlot(Caster, 6, 20, -1, 20);
      FadeSlot(Caster, 7, 20, -1, 20);
      t->Visible = 1;
      t->SetAction(TakeHitPose);
      StartRow(Caster, 6, 10133, LightRow(PointOf(*t), 1, 16, 16, 30, 2, 1, 35, 50));
      FadeSlot(Caster, 8, 15, 1, 20);
      Step = 5;
      break;
    default:
      Finished = 1;
      break;
  }
}
