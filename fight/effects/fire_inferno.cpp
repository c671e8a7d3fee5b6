/*
 * Sets off three bursts of fire on the selected targets, one each in steps 2, 3 and 4. In Run the
 * first switch only decides whether a burst is due; the loop then starts its lights on each
 * target, and the tail sets the next wait and raises Step. Part of the fire lies in the caster's
 * slots, the rest in owned lights that DrawOver draws.
 */
#include "fight/effects/fire_inferno.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint8_t InfernoPattern = 5;
}  // namespace

TFireInferno::TFireInferno(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(InfernoPattern, target, Targets, TargetCount, Saved);
  // All lights are made up front, because DrawOver and step 5 use them without a null test.
  for (auto* lights : {&LightsA, &LightsB, &LightsC})
    for (auto& l : *lights) l = std::make_unique<TLight>();
}

TFireInferno::~TFireInferno() {
  StopSlots(Caster, 1, 9);
}

void TFireInferno::Run() {
  TFightHum* c = EffectFighter(Caster);
  switch (Step) {
    case 1:
      CastThenWait(*this, c, SlowFireCastOver, 1, 500);
      return;
    case 2:
    case 3:
    case 4:
      if (!Wait.Passed()) return;
      break;
    case 5:
      // The first target's light A stands for all, as the A rows start in the same run with equal
      // frames and intervals.
      if (TargetCount == 0 || LightsA[0]->Active == 0) Step = 6;
      return;
    default:
      Finished = 1;
      return;
  }
  for (size_t i = 0; i < TargetCount; ++i) {
    TFightHum* t = EffectFighter(Targets[i]);
    if (!t) continue;
    const TPoint above{t->X, t->Y - 30};
    switch (Step) {
      case 2:
        StartLayerRow(Caster, 2 + i, 1, 10290,
                      LightRow({t->X + 5, t->Y}, 1, 11, 11, 100, 2, 1, 30, 60));
        break;
      case 3:
        t->SetAction(TakeHitPose);
        StartOwnRow(*LightsC[i], 10037, LightRow(above, 1, 24, 24, 50, 2, 1, 30, 40));
        StartOwnRow(*LightsB[i], 10055, LightRow(above, 1, 21, 21, 80, 2, 1, 30, 60));
        break;
      default:
        StartOwnRow(*LightsA[i], 10274, LightRow(above, 1, 16, 16, 60, 2, 1, 35, 50));
        StartOwnRow(*LightsC[i], 10127, LightRow(PointOf(*t), 1, 13, 13, 80, 2, 1, 35, 50));
        StartLayerRow(Caster, 2 + i, 2, 10133,
                      LightRow({t->X + 5, t->Y}, 1, 16, 16, 100, 2, 1, 30, 50));
        break;
    }
  }
  // Step 2 is followed by 500 ms and step 3 by 800 ms. Step 4 sets no wait, since step 5 watches a
  // light instead.
  if (Step < 4) Wait.Start(Step == 2 ? 500 : 800);
  ++Step;
}

void TFireInferno::DrawOver() {
  for (size_t i = 0; i < TargetCount; ++i)
    for (const auto* lights : {&LightsA, &LightsB, &LightsC}) (*lights)[i]->Draw(true);
}
