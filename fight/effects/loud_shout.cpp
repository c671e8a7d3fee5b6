/*
 * Plays a roar as two lights on the caster's slots, moved on by Step. After the cast pose and an
 * 800 ms wait, slot 6 gathers the roar beside the caster; at its frame 7, slot 7 carries it to the
 * target and the screen shakes. Arrival stops the shake, shows the hit and ends the effect.
 */
#include "fight/effects/loud_shout.h"

#include "core/time_helpers.h"
#include "fight/effects/cast_spell.h"
#include "fight/fight_hum.h"
#include "media/light.h"

void TLoudShout::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const bool sideOne = t->Side == 1;
  switch (Step) {
    case 1: {
      const TPoint p = c->GetCastPoint();
      c->JumpTo(p.X, p.Y, true);
      c->SetAction(CastAction);
      StartCastLight(Caster, MindCast);
      WaitThen(*this, 800, 2);
      break;
    }
    case 2:
      if (!Wait.Passed()) break;
      StartRow(Caster, 6, sideOne ? 10075 : 10074,
               LightRow({sideOne ? c->X + 20 : c->X - 20, c->Y}, 1, 8, 8, 150, 1, 0, 30,
                        sideOne ? 50 : 0));
      FadeSlot(Caster, 6, 1, 1, 30);
      Step = 3;
      break;
    case 3: {
      if (!AtFrame(Caster, 6, 7)) break;
      const TLight* roar = SlotLight(Caster, 6);
      // Slot 7 borrows the picture and place of slot 6, so slot 6 must be lit before this row
      // starts.
      StartRow(Caster, 7, roar->Active,
               FlyingRow({roar->X, roar->Y}, PointOf(*t), 0.66, 8, 8, 8, 150, 3, 0,
                         sideOne ? 30 : 40, sideOne ? 50 : 0));
      FadeSlot(Caster, 6, 40, -2, 20);
      FadeSlot(Caster, 7, 10, 3, 30);
      Shake(true);
      ShowHitOn(Caster, Target, 2, 1);
      Step = 4;
      break;
    }
    default:
      if (!SlotArrived(Caster, 7)) break;
      Shake(false);
      ShowHitOn(Caster, Target, 1, 1);
      Finished = 1;
      break;
  }
}
