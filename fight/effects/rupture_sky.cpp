/*
 * Runs the caster out to its cast point, then up to the target, and plays two attacks amid random
 * bursts. Step leads through this: the runs are waited for through Idle, the attacks through Wait.
 * The target's result is split into RuptureHits shares, given out in steps 3, 4 and 5.
 */
#include "fight/effects/rupture_sky.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "platform/random.h"

namespace {
constexpr uint8_t RuptureHits = 3;

// A burst at a random point beside the target, up and right (+1) or down and left (-1).
void Burst(int32_t caster, size_t slot, int32_t light, uint8_t frames, uint32_t ms, TPoint to,
           int sign, uint16_t yOffset) {
  // With the target at (200, 150) and draws of 10 and 20, sign 1 gives (210, 130) and sign -1
  // gives (190, 170).
  const TPoint at{to.X + sign * Random(30), to.Y - sign * Random(30)};
  StartLayerRow(caster, slot, 3, light, LightRow(at, 1, frames, frames, ms, 2, 1, 30, yOffset));
}
}  // namespace

void TRuptureSky::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  const TPoint to = PointOf(*t);
  switch (Step) {
    case 1: {
      const TPoint p = c->GetCastPoint();
      c->Speed = 0.42;
      c->RunTo(p.X, p.Y, false);
      c->SetFightState(3);
      c->SetAction(RunAction);
      Step = 2;
      break;
    }
    case 2: {
      if (!c->Idle) break;
      StartLayerRow(Caster, 1, 3, 10283, LightRow({c->X + 5, c->Y}, 1, 2, 10, 100, 2, 0, 30, 25));
      const TPoint p = t->GetFreeOffsetPoint(1, 60);
      c->RunTo(p.X, p.Y, false);
      c->SetAction(RunAction);
      Step = 3;
      break;
    }
    case 3:
      if (!c->Idle) break;
      c->SetAction(ShortAttackAction);
      ApplyHitOn(Caster, Target, TakeHitPose, RuptureHits);
      Burst(Caster, 2, 10342, 10, 50, to, 1, 60);
      Burst(Caster, 3, 10342, 10, 60, to, -1, 30);
      Burst(Caster, 6, 10349, 9, 50, to, 1, 30);
      Burst(Caster, 7, 10349, 9, 60, to, -1, 30);
      WaitThen(*this, 350, 4);
      break;
    case 4:
      if (!Wait.Passed()) break;
      ApplyHitOn(Caster, Target, TakeHitPose, RuptureHits);
      c->SetAction(ShortAttackAction);
      // This round takes slots 4, 5, 8 and 9, so the bursts of step 3 on 2, 3, 6 and 7 play on
      // undisturbed.
      Burst(Caster, 4, 10342, 10, 60, to, 1, 30);
      Burst(Caster, 5, 10342, 10, 30, to, -1, 60);
      Burst(Caster, 8, 10349, 9, 60, to, 1, 30);
      Burst(Caster, 9, 10349, 9, 50, to, -1, 30);
      WaitThen(*this, 600, 5);
      break;
    case 5:
      if (!Wait.Passed()) break;
      // The last share comes without a new attack; it must go out before Finished is set.
      ApplyHitOn(Caster, Target, TakeHitPose, RuptureHits);
      c->SetFightState(0);
      Finished = 1;
      break;
    default:
      break;
  }
}
