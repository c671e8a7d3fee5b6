/*
 * Takes the caster to its cast point under a darkened field, holds it on the drawn bow, looses
 * three arrows round the target and then plants a last one in it. Run is one switch on Step, paced
 * by Wait and by the light in slot 4. The darkness and the held frame live outside the effect, so
 * the destructor puts both back however far the steps have come.
 */
#include "fight/effects/crossing_blink_arrow.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "platform/random.h"

namespace {
constexpr uint8_t DarkLevel = 200;
constexpr uint8_t DarkStep = 5;

// One of the three flying arrows: 80 + Random(spread) ms a frame, at a point.
void LooseArrow(int32_t caster, size_t slot, int32_t light, uint32_t spread, TPoint at,
                uint16_t yOffset) {
  // A smaller spread keeps the pace nearer 80 ms; the callers pass 60, 40 and 20 for slots 2, 3
  // and 4, so the arrows don't run in step.
  const uint32_t interval = 80 + uint32_t(Random(int32_t(spread)));
  StartLayerRow(caster, slot, LayerAmong, light,
                LightRow(at, 1, 8, 8, interval, 2, 0, 30, yOffset));
}
}  // namespace

TCrossingBlinkArrow::~TCrossingBlinkArrow() {
  if (FightField) FightField->DarkenOn = 0;
  if (TFightHum* c = EffectFighter(Caster)) c->HeldFrame = NoHoldFrame;
}

void TCrossingBlinkArrow::Run() {
  TFightHum* c = nullptr;
  TFightHum* t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1: {
      ShowHitOn(Caster, Target, 2, 1);
      if (FightField) FightField->StartDarken(0, DarkLevel, DarkStep);
      const TPoint p = c->GetCastPoint();
      c->JumpTo(p.X, p.Y, false);
      c->SetAction(CastPose(*c));
      c->HeldFrame = BowDrawnFrame;
      WaitThen(*this, 700, 2);
      break;
    }
    case 2: {
      if (!Wait.Passed()) break;
      ShowHitOn(Caster, Target, 1, 2);
      ApplyHitOn(Caster, Target, TakeHitPose, 1);
      c->HeldFrame = NoHoldFrame;
      t->SetAction(TakeHitPose);
      // One reading of the target's place serves all three arrows, with small random shifts: to
      // the right of it for side 2, to the left otherwise.
      const int32_t tx = t->X, ty = t->Y;
      if (t->Side == 2) {
        StartLayerRow(Caster, 1, LayerOver, 10318,
                      LightRow({c->X - 60, c->Y - 40}, 1, 4, 4, 100, 2, 0, 30, 0));
        LooseArrow(Caster, 2, 10325, 60, {tx + 20 + Random(20), ty - Random(10)}, 30);
        LooseArrow(Caster, 3, 10325, 40, {tx + 30 + Random(20), ty - Random(10)}, 45);
        LooseArrow(Caster, 4, 10325, 20, {tx + 20 + Random(20), ty - Random(10)}, 60);
      } else {
        StartLayerRow(Caster, 1, LayerOver, 10319,
                      LightRow({c->X + 25, c->Y}, 1, 4, 4, 80, 2, 0, 30, 0));
        LooseArrow(Caster, 2, 10326, 60, {tx - 20 - Random(20), ty - Random(15)}, 0);
        LooseArrow(Caster, 3, 10326, 40, {tx - 30 - Random(20), ty - Random(10)}, 15);
        LooseArrow(Caster, 4, 10326, 20, {tx - 20 - Random(20), ty - Random(15)}, 30);
      }
      WaitThen(*this, 800, 3);
      break;
    }
    case 3:
      // Slot 4 alone is watched, the third loose arrow; the bow is drawn again once it has gone
      // out.
      if (!SlotOut(Caster, 4)) break;
      c->HeldFrame = BowDrawnFrame;
      StickArrow(Caster, *t, 200);
      ApplyHitOn(Caster, Target, TakeHitPose, 1);
      WaitThen(*this, 800, 4);
      break;
    default:
      // Step 4 has no case of its own and lands here, so the bow frame is let go in the same pass
      // that hands the ended wait to CloseWhen.
      if (Step == 4 && Wait.Passed()) c->HeldFrame = NoHoldFrame;
      CloseWhen(*this, 4, Wait.Passed());
      break;
  }
}
