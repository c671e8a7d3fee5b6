/*
 * Hides the caster behind a lion that leaps at the target, claws it and knocks it back, then sends
 * the caster home. The caster itself runs unseen to the point the lion flies to, so its position
 * serves for the lion's landing. The early steps are paced by frames of the light rows, the later
 * ones by timers.
 */
#include "fight/effects/lion_snap.h"

#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

TLionSnap::~TLionSnap() {
  // Covers the normal end as well: Run hides the caster in step 2 and doesn't show it again
  // itself.
  if (TFightHum* c = EffectFighter(Caster)) c->Visible = 1;
}

void TLionSnap::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const bool lower = c->Side == 1;
  const int32_t lion = lower ? 10589 : 10590;
  const uint16_t lionY = lower ? 30 : 50;
  // The lion leaps on slot 2; once it has landed the lower side's lion stands on slot 8.
  const size_t landed = lower ? 8 : 2;
  const int32_t claw = lower ? 10586 : 10587;
  const TPoint at = PointOf(*c);
  const TPoint to = PointOf(*t);
  switch (Step) {
    case 1:
      StartLayerRow(Caster, 1, 3, 10548, LightRow(at, 1, 15, 15, 80, 2, 1, 30, 45));
      Step = 2;
      break;
    case 2:
      // One row on slot 1 times two steps: at frame 6 the caster vanishes, at frame 14 the lion
      // leaps.
      if (!SlotReached(Caster, 1, 6)) break;
      c->Visible = 0;
      ShowHitOn(Caster, Target, 2, 1);
      Step = 3;
      break;
    case 3: {
      if (!SlotReached(Caster, 1, 14)) break;
      const TPoint p = t->GetFreeOffsetPoint(1, 60);
      c->RunTo(p.X, p.Y, true);
      StartLayerRow(Caster, 2, 1, lion,
                    FlyingRow(at, p, FightSpeed, 1, 5, 6, 200, 4, 0, 255, lionY));
      Step = 4;
      break;
    }
    case 4: {
      // Goes on as soon as either the lion's row reaches frame 4 or the caster stops, whichever is
      // first.
      if (!SlotReached(Caster, 2, 4) && !c->Idle) break;
      const TPoint q = c->GetFreeOffsetPoint(1, 60);
      ShowHitOn(Caster, Target, 1, 1);
      // Three claw marks side by side, 25 px apart: for q.X = 200 they stand at 225, 200 and 175.
      for (size_t i = 0; i < 3; ++i)
        StartLayerRow(Caster, 3 + i, 3, claw,
                      LightRow({q.X + 25 - 25 * int32_t(i), q.Y}, 1, 1, 1, 30, 1, 0, 40, 0));
      StartLayerRow(Caster, landed, 3, lion, LightRow(at, 5, 5, 6, 100, 1, 1, 255, lionY));
      StartLayerRow(Caster, 6, 3, 10000, LightRow(to, 1, 4, 4, 60, 2, 0, 255, 0));
      Shake(true);
      WaitThen(*this, 500, 5);
      break;
    }
    case 5:
      if (!Wait.Passed()) break;
      StopSlots(Caster, 3, 5);
      Shake(false);
      StartLayerRow(Caster, landed, 3, lion, LightRow(at, 5, 6, 6, 200, 1, 1, 255, lionY));
      StartLayerRow(Caster, 7, 3, 10588, LightRow(to, 1, 7, 7, 50, 1, 1, 40, 85));
      WaitThen(*this, 100, 6);
      break;
    case 6:
      if (!Wait.Passed()) break;
      t->SetAction(TakeHitPose);
      t->SetSpeed(0.16);
      if (!HeldBySeal(*t)) {
        // Rows 0 and 3 are pushed in direction 2, the other rows in direction 1.
        const TPoint p = t->GetOffsetPoint(t->Row == 0 || t->Row == 3 ? 2 : 1, 60);
        t->RunTo(p.X, p.Y, true);
      }
      WaitThen(*this, 300, 7);
      break;
    case 7:
      if (!Wait.Passed()) break;
      // The landed lion is on slot 2 or 8 depending on the side; stopping both saves a case here.
      StopSlots(Caster, 2, 2);
      StopSlots(Caster, 7, 8);
      RunHome(*c);
      c->SetAction(ReadyAction);
      Finished = 1;
      break;
    default:
      break;
  }
}
