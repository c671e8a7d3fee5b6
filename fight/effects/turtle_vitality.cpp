/*
 * Opens with a cast light, then plays a pair of lights on each target and finishes when the first
 * target's light A is no longer active. The boss's hands are hidden during the cast and shown
 * again by the destructor, which also puts the saved fighters back.
 */
#include "fight/effects/turtle_vitality.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint8_t VitalityWholeSide = 8;
}  // namespace

TTurtleVitality::TTurtleVitality(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(VitalityWholeSide, target, Targets, TargetCount, Saved);
}

TTurtleVitality::~TTurtleVitality() {
  Saved.PutBack();
  ShowCell(TurtleLeftHand, 1);
  ShowCell(TurtleRightHand, 1);
  StopSlots(Caster, 1, 1);
}

void TTurtleVitality::Run() {
  TFightHum* c = EffectFighter(Caster);
  switch (Step) {
    case 1:
      if (c) StepToCast(*c, false);
      StartCastLight(Caster, EarthCast, 1);
      ShowCell(TurtleLeftHand, 0);
      ShowCell(TurtleRightHand, 0);
      WaitThen(*this, CastOpeningMs, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      for (size_t i = 0; i < TargetCount; ++i)
        if (const TFightHum* t = EffectFighter(Targets[i])) {
          // Both lights are made together, so a target that is gone leaves both entries null. B
          // plays the same light 10 right and 10 up, at interval 60 against 80, so the two do not
          // run in step.
          LightsA[i] = std::make_unique<TLight>();
          LightsB[i] = std::make_unique<TLight>();
          StartOwnRow(*LightsA[i], 10001, LightRow(PointOf(*t), 1, 15, 15, 80, 2, 1, 30, 40));
          StartOwnRow(*LightsB[i], 10001,
                      LightRow({t->X + 10, t->Y - 10}, 1, 15, 15, 60, 2, 1, 30, 40));
        }
      Step = 3;
      break;
    case 3:
      if (TargetCount != 0 && LightsA[0] && LightsA[0]->Active != 0) break;
      Step = 4;
      break;
    default:
      Finished = 1;
      break;
  }
}

void TTurtleVitality::DrawOver() {
  for (size_t i = 0; i < TargetCount; ++i)
    if (LightsA[i]) {
      LightsA[i]->Draw(true);
      if (LightsB[i]) LightsB[i]->Draw(true);
    }
}
