/*
 * Snow at ten fixed screen points, a spear falling on the cast point and two rounds of frost on
 * the listed fighters, run by a step counter. The spear uses the caster's slots 2 and 3, while
 * snow and frost are lights owned here, made once in the constructor and restarted by the steps.
 * DrawOver draws them without a null check, so they must exist from the start.
 */
#include "fight/effects/snow_wintwer.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"
#include "platform/random.h"

namespace {
constexpr uint8_t WholeSidePattern = 8;
constexpr int32_t SnowWaitMs = 800;
}  // namespace

TSnowWintwer::TSnowWintwer(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(WholeSidePattern, target, Targets, TargetCount, Saved);
  for (auto* lights : {&SnowA, &SnowB})
    for (auto& l : *lights) l = std::make_unique<TLight>();
  for (auto* lights : {&FrostC, &FrostD})
    for (auto& l : *lights) l = std::make_unique<TLight>();
}

TSnowWintwer::~TSnowWintwer() {
  StopSlots(Caster, 1, 9);
}

void TSnowWintwer::Run() {
  // Either fighter may be missing and the steps still run to their end: without a caster the cast
  // point is (0, 0), without a target the snow falls on the lower half.
  TFightHum* c = EffectFighter(Caster);
  const TFightHum* t = EffectFighter(Target);
  const TPoint p = c ? c->GetCastPoint() : TPoint{};
  switch (Step) {
    case 1:
      if (c) StepToCast(*c, false);
      StartCastLight(Caster, WaterCast, 1);
      WaitThen(*this, 500, 2);
      break;
    case 2: {
      if (!Wait.Passed()) break;
      // The snow falls over the half of the screen where the target's side stands.
      const bool upper = t && t->Side == 2;
      const TPoint a = upper ? TPoint{120, 300} : TPoint{380, 480};
      const TPoint b = upper ? TPoint{150, 340} : TPoint{440, 520};
      // Each row climbs to the right: on the upper side SnowA goes from (120, 300) to (420, 140).
      // The random part of the interval keeps the lights from changing frames together.
      for (int32_t i = 0; i < 5; ++i) {
        StartOwnRow(*SnowA[size_t(i)], 10020,
                    LightRow({a.X + 75 * i, a.Y - 40 * i}, 1, 10, 10, uint32_t(100 + Random(20)), 2,
                             1, 20, 40));
        StartOwnRow(*SnowB[size_t(i)], 10020,
                    LightRow({b.X + 75 * i, b.Y - 40 * i}, 1, 10, 10, uint32_t(100 + Random(20)), 2,
                             1, 20, 40));
      }
      StartLayerRow(Caster, 2, 3, 10288,
                    FlyingRow({p.X, 0}, {p.X, p.Y - 80}, 0.33, 1, 8, 8, 100, 3, 1, 255, 0));
      // This light has 20 px further to fall at the same speed. Step 3 waits for slot 2 alone and
      // then sets both lights standing at their end points.
      StartLayerRow(Caster, 3, 3, 10289,
                    FlyingRow({p.X, 0}, {p.X, p.Y - 60}, 0.33, 1, 13, 13, 40, 3, 1, 30, 0));
      Step = 3;
      break;
    }
    case 3:
      if (!SlotArrived(Caster, 2)) break;
      StartLayerRow(Caster, 2, 3, 10288, LightRow({p.X, p.Y - 80}, 1, 8, 8, 100, 1, 1, 255, 0));
      StartLayerRow(Caster, 3, 3, 10289, LightRow({p.X, p.Y - 60}, 1, 13, 13, 30, 1, 1, 30, 0));
      WaitThen(*this, SnowWaitMs, 4);
      break;
    case 4:
    case 5:
      if (!Wait.Passed()) break;
      for (size_t i = 0; i < TargetCount; ++i) {
        TFightHum* f = EffectFighter(Targets[i]);
        // A fighter that has gone is skipped; its two lights exist but are not started.
        if (!f) continue;
        const TPoint at{f->X + 5, f->Y};
        StartOwnRow(*FrostC[i], 10286, LightRow(at, 1, 7, 7, 60, 2, 1, 30, 50));
        StartOwnRow(*FrostD[i], 10300,
                    LightRow(at, 1, 9, 9, uint32_t(10 + Random(80)), 2, 1, 30, 50));
        f->SetAction(TakeHitPose);
      }
      // Steps 4 and 5 share this case, so the frost bursts 800 and 1600 ms after the spear lands,
      // and step 6 closes the effect at about 2400 ms.
      Wait.Start(SnowWaitMs);
      ++Step;
      break;
    default:
      CloseWhen(*this, 6, Wait.Passed());
      break;
  }
}

void TSnowWintwer::DrawOver() {
  DrawOwnedLights(SnowA);
  DrawOwnedLights(SnowB);
  for (size_t i = 0; i < TargetCount; ++i) {
    FrostC[i]->Draw(true);
    FrostD[i]->Draw(true);
  }
}
