/*
 * Runs the leap, throw and landing as eight steps over the caster's slots and its own movement.
 * After the first, a step waits for a light's frame, a flight's arrival, the timer, or the caster
 * coming to rest.
 */
#include "fight/effects/magma_bomb.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "platform/random.h"

void TMagmaBomb::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  // Taken afresh on each call, so step 5 throws the ball from the top of the leap, while step 7
  // lights the place the caster has come back to.
  const TPoint at = PointOf(*c);
  const TPoint to = PointOf(*t);
  // The leap goes ahead of the caster, the ball a little past it toward the other side.
  const int32_t s = c->Side != 1 ? 30 : -30;
  switch (Step) {
    case 1:
      c->SetAction(CastAction);
      StartRow(Caster, 1, 10078, LightRow(at, 1, 20, 20, 50, 2, 1, 20, 80));
      Step = 2;
      break;
    case 2: {
      if (!SlotReached(Caster, 1, 13)) break;
      const TPoint p = c->GetOffsetPoint(1, 90);
      StartRow(Caster, 2, 10529,
               FlyingRow(at, {p.X + s, p.Y - 150}, 0.2, 1, 12, 12, 30, 4, 1, 40, 0));
      StartRow(Caster, 3, 10352,
               FlyingRow(at, {p.X + s, p.Y - 130}, 0.2, 1, 12, 12, 30, 4, 0, 40, 80));
      Step = 3;
      break;
    }
    case 3: {
      if (!SlotReached(Caster, 2, 3)) break;
      const TPoint p = c->GetOffsetPoint(1, 90);
      c->SetFightState(3);
      // The ball was sent to p.X + s and the caster goes to p.X - s, so they end 60 apart at the
      // same height, p.Y - 150.
      c->WalkTo(p.X - s, p.Y - 150, false);
      c->SetAction(RunAction);
      Step = 4;
      break;
    }
    case 4:
      if (!c->Idle) break;
      c->SetAction(ShortAttackAction);
      WaitThen(*this, 300, 5);
      break;
    case 5:
      if (!Wait.Passed()) break;
      StartRow(
          Caster, 6, 10328,
          LightRow({at.X - 80 + Random(20), at.Y - 40 + Random(80)}, 1, 7, 7, 30, 2, 1, 50, 50));
      StopSlots(Caster, 1, 1);
      StartRow(Caster, 2, 10529, FlyingRow(at, to, 1.2, 1, 12, 12, 50, 3, 1, 40, 10));
      RunHome(*c);
      c->SetAction(RunAction);
      Step = 6;
      break;
    case 6:
      if (!SlotArrived(Caster, 2)) break;
      StopSlots(Caster, 2, 2);
      StartRow(Caster, 6, 10453, LightRow({to.X + 20, to.Y}, 1, 10, 10, 60, 2, 1, 40, 60));
      StartRow(Caster, 7, 10530, LightRow(to, 1, 20, 20, 30, 2, 1, 40, 100));
      Step = 7;
      break;
    case 7:
      // The ball has arrived in step 6, so with this wait the hit is shown only after both the
      // impact and the caster's return.
      if (!c->Idle) break;
      // Its ground shadow stays off once it has landed, after the effect too.
      c->ShowShadow = 0;
      c->SetAction(ReadyAction);
      StartRow(Caster, 3, 10016, LightRow(at, 1, 15, 15, 30, 2, 0, 20, 55));
      ShowHitOn(Caster, Target, 1, 1);
      Step = 8;
      break;
    case 8:
      if (SlotReached(Caster, 7, 20)) Finished = 1;
      break;
    default:
      break;
  }
}
