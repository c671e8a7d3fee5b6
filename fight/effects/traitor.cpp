/*
 * Adds its own steps to a group spell, using the inherited target list, wait and lights: the cast,
 * then a hit and a light for each fighter still there, then a 400 ms hold.
 */
#include "fight/effects/traitor.h"

#include <memory>

#include "fight/effects/effect_steps.h"
#include "media/light.h"

void TTraitor::Run() {
  if (EndWithoutTarget()) return;
  switch (Step) {
    case 1:
      // A missing caster only skips the step forward; the cast still starts.
      if (TFightHum* c = EffectFighter(Caster)) StepToCast(*c, true);
      StartCast();
      break;
    case 2:
      if (!Wait.Passed()) break;
      for (size_t i = 0; i < TargetCount; ++i) {
        const TFightHum* t = EffectFighter(Targets[i]);
        if (!t) continue;
        const TPoint at = PointOf(*t);
        ApplyHitOn(Caster, Targets[i], TakeHitPose, 1);
        LightsA[i] = std::make_unique<TLight>();
        StartOwnRow(*LightsA[i], 10125, LightRow(at, 1, 3, 3, 80, 1, 1, 255, 0));
      }
      WaitThen(*this, 400, 3);
      break;
    default:
      CloseWhen(*this, 3, Wait.Passed());
      break;
  }
}
