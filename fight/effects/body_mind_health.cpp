/*
 * Plays a cast at the caster, then two rounds of healing lights on the chosen fighters. Run starts
 * the lights and DrawOver draws them, both going by the Targets list filled in the constructor.
 */
#include "fight/effects/body_mind_health.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

TBodyMindHealth::TBodyMindHealth(int32_t caster, int32_t target, uint8_t kind)
    : TPlainEffect(caster, target), Kind(kind) {
  SelectCastTargets(kind == 0 ? 1 : kind, target, Targets, TargetCount, Saved);
  // Every light is created up front, because Run and DrawOver dereference them without a null
  // check.
  for (auto* lights : {&LightsA, &LightsB})
    for (auto& l : *lights) l = std::make_unique<TLight>();
}

TBodyMindHealth::~TBodyMindHealth() {
  // The lights in LightsA and LightsB go with this object, but those in the caster's slots do not
  // and must be stopped.
  StopSlots(Caster, 1, 2);
}

void TBodyMindHealth::Run() {
  TFightHum* c = EffectFighter(Caster);
  // The first target's light stands for the whole group. An empty list counts as out, so the steps
  // still run to their end.
  const bool firstOut = TargetCount == 0 || LightsA[0]->Active == 0;
  switch (Step) {
    case 1:
      // A missing caster costs its pose and glow, while the healing itself goes on.
      if (c) {
        StepToCast(*c, false);
        StartLayerRow(Caster, 2, 2, 10246, LightRow(PointOf(*c), 1, 12, 12, 100, 2, 0, 25, 80));
      }
      StartCastLight(Caster, HealingCast, 1);
      WaitThen(*this, 800, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      ShowHitOn(Caster, Target, 2, 1);
      for (size_t i = 0; i < TargetCount; ++i)
        if (const TFightHum* t = EffectFighter(Targets[i]))
          StartOwnRow(*LightsA[i], 10022, LightRow(PointOf(*t), 1, 12, 12, 33, 2, 1, 30, 40));
      Step = 3;
      break;
    case 3:
      if (!firstOut) break;
      for (size_t i = 0; i < TargetCount; ++i)
        if (const TFightHum* t = EffectFighter(Targets[i])) {
          const TPoint above{t->X, t->Y - 30};
          StartOwnRow(*LightsA[i], 10025, LightRow(above, 1, 24, 24, 33, 2, 1, 30, 40));
          StartOwnRow(*LightsB[i], 10033, LightRow(above, 1, 25, 25, 70, 2, 1, 35, 50));
        }
      Step = 4;
      break;
    default:
      CloseWhen(*this, 4, firstOut);
      break;
  }
}

void TBodyMindHealth::DrawOver() {
  for (size_t i = 0; i < TargetCount; ++i) {
    LightsA[i]->Draw(true);
    LightsB[i]->Draw(true);
  }
}
