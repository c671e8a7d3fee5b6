/*
 * Uses the caster itself as the missile: it runs into the target, knocks it up by 150, lets it
 * drop back and then goes home. Steps 3 to 6 wait on a figure's Idle, not on a timer, so each move
 * begins only when the one before it has ended. The target is struck twice, on contact and again
 * when it is down.
 */
#include "fight/effects/through.h"

#include "fight/attack.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr size_t LeapSlot = 1;
constexpr int32_t KnockHeight = 150;
}  // namespace

TThrough::TThrough(int32_t caster, int32_t target) : TOneSkill(caster, target) {}

TThrough::~TThrough() {
  // Step 6 sets the same flag; this covers an effect destroyed before it gets there.
  if (TFightHum* t = EffectFighter(Target)) t->ShowShadow = 1;
}

void TThrough::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  TAttack* a = EffectRunner(Caster);
  switch (Step) {
    case 1:
      StartLayerRow(Caster, LeapSlot, 3, 10110, LightRow(PointOf(*c), 1, 11, 11, 80, 2, 1, 1, 30));
      WaitThen(*this, 100, 2);
      break;
    case 2: {
      if (!Wait.Passed()) break;
      // The start point is taken before the run begins, and the light gets the caster's own speed
      // of 0.66 so that the two travel together.
      const TPoint from = PointOf(*c);
      c->RunTo(t->X, t->Y, false);
      c->SetAction(ActStand);
      c->SetFightState(SpinningState);
      c->Speed = 0.66;
      StartLayerRow(Caster, LeapSlot, 3, 10110,
                    FlyingRow(from, PointOf(*t), 0.66, 1, 11, 11, 80, 4, 1, 40, 30));
      if (a) {
        a->Lights[LeapSlot]->SetFade(10, 2, 20);
        a->Lights[LeapSlot]->SetTrail(3, 50, -10);
      }
      Step = 3;
      break;
    }
    case 3:
      if (!c->Idle) break;
      StartLayerRow(Caster, LeapSlot, 3, 10110, LightRow(PointOf(*c), 1, 11, 11, 80, 2, 1, 40, 30));
      if (a) a->Lights[LeapSlot]->SetFade(50, -1, 50);
      StrikeTarget(Caster, Target, 2);
      // A sealed fighter keeps its place, so the rise here and the drop in step 4 are both skipped
      // for it.
      if (!HeldBySeal(*t)) {
        t->SetAction(ActFall);
        t->SetFightState(SpinningState);
        t->RunTo(t->X, t->Y - KnockHeight, false);
      }
      StartGroundShadow(Caster, 2, *t);
      Step = 4;
      break;
    case 4: {
      if (!t->Idle) break;
      c->SetAction(RunAction);
      RunHomeFacing(*c);
      c->Speed = 1.0;
      // This undoes the rise of step 3: a target at Y 400 went up to 250 and now returns to 400.
      if (!HeldBySeal(*t)) t->RunTo(t->X, t->Y + KnockHeight, false);
      Step = 5;
      break;
    }
    case 5:
      if (!t->Idle) break;
      StrikeTarget(Caster, Target, 2);
      Step = 6;
      break;
    case 6:
      if (!c->Idle) break;
      if (TFightHum* hit = EffectFighter(Target)) hit->ShowShadow = 1;
      Step = 7;
      break;
    default:
      Finished = 1;
      break;
  }
}
