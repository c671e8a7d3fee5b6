/*
 * Plays the charge, toss and fall as numbered steps, most of which wait until a fighter is Idle
 * again. Slot 1 of the caster holds the dragon and then its impact, and slot 2 the shadow under
 * the tossed target. The result lands in two halves, at the impact in step 3 and after the fall in
 * step 5.
 */
#include "fight/effects/fire_dragon_snap.h"

#include "fight/base_skill.h"
#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr int32_t TossHeight = 150;
}  // namespace

TFireDragonSnap::~TFireDragonSnap() {
  Saved.PutBack();
  StopSlots(Caster, 1, 6);
  // Step 6 does this too; here it covers an effect that ends earlier.
  if (TFightHum* t = EffectFighter(Target)) t->ShowShadow = 1;
}

void TFireDragonSnap::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  TPoint at, to;
  if (!FightersPresent(*this, c, t, at, to, TCasterCounts::Standing)) return;
  switch (Step) {
    case 1:
      StartLayerRow(Caster, 1, 3, 10291, LightRow({at.X, at.Y + 60}, 4, 18, 18, 20, 2, 1, 1, 30));
      WaitThen(*this, 100, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      if (c) {
        c->RunTo(to.X, to.Y, false);
        c->SetAction(ActStand);
        c->SetFightState(SpinningState);
        // The same 0.66 as the flying row below, so the caster and the dragon travel together.
        // Step 4 sets 1.0 again for the way home.
        c->Speed = 0.66;
      }
      ShowHitOn(Caster, Target, 2, 1);
      StartLayerRow(
          Caster, 1, 3, 10291,
          FlyingRow({at.X + 30, at.Y + 60}, {to.X, to.Y + 60}, 0.66, 4, 18, 18, 20, 4, 1, 40, 0));
      if (TLight* l = SteeredLight(Caster, 1)) {
        l->SetFade(10, 2, 20);
        l->SetTrail(3, 50, -10);
      }
      Step = 3;
      break;
    case 3:
      // Without a caster there is no run to wait for, and the step goes on at once.
      if (c && !c->Idle) break;
      StartLayerRow(Caster, 1, 3, 10292, LightRow({at.X, at.Y + 60}, 1, 12, 12, 40, 2, 1, 1, 30));
      FadeSlot(Caster, 1, 50, -1, 50);
      ApplyHitOn(Caster, Target, TakeHitPose, 2);
      if (t) {
        if (FreeToMove(*t)) {
          t->SetAction(DownedAction);
          t->SetFightState(SpinningState);
          t->RunTo(to.X, to.Y - TossHeight, false);
        }
        StartGroundShadow(Caster, 2, *t);
      }
      Step = 4;
      break;
    case 4:
      if (t && !t->Idle) break;
      if (c) {
        c->SetAction(RunAction);
        RunHomeFacing(*c);
        c->Speed = 1.0;
      }
      // FightersPresent fills to anew on each run. If it holds the target's present place, a
      // target tossed from 400 to 250 comes back to 250 + 150 = 400.
      if (FreeToMove(*t)) t->RunTo(to.X, to.Y + TossHeight, false);
      Step = 5;
      break;
    case 5:
      if (t && !t->Idle) break;
      ApplyHitOn(Caster, Target, TakeHitPose, 2);
      Step = 6;
      break;
    case 6:
      if (c && !c->Idle) break;
      if (t) t->ShowShadow = 1;
      Step = 7;
      break;
    default:
      Finished = 1;
      break;
  }
}
