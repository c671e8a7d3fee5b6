/*
 * Plays a cast light on the caster, waits a second, then starts the same light over up to four
 * chosen fighters and ends when the first goes out. The lights are owned here and drawn by
 * DrawOver, apart from the caster's slots.
 */
#include "fight/effects/dis4_status.h"

#include "core/time_helpers.h"
#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint8_t FourAroundPattern = 5;
constexpr int32_t Dis4WaitMs = 1000;
}  // namespace

TDis4Status::TDis4Status(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(FourAroundPattern, target, Targets, TargetCount, Saved);
}

TDis4Status::~TDis4Status() {
  for (auto& l : TargetLights) l.reset();
  StopSlots(Caster, 1, 1);
}

void TDis4Status::Run() {
  switch (Step) {
    case 1:
      StartCastLight(Caster, WaterCast, 1);
      WaitThen(*this, Dis4WaitMs, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      for (size_t i = 0; i < TargetCount; ++i)
        if (const TFightHum* t = EffectFighter(Targets[i])) {
          TargetLights[i] = std::make_unique<TLight>();
          TargetLights[i]->Start(10094, 80, 1, 19, 19, 2, t->X, t->Y, 30, true, 60, 0, 0,
                                 FightSpeed, 1);
        }
      Step = 3;
      break;
    case 3:
      // The lights start in one pass with equal frames, so the first stands for all; with no
      // targets the step passes at once.
      if (TargetCount != 0 && TargetLights[0] && TargetLights[0]->Active != 0) break;
      Step = 4;
      break;
    default:
      Finished = 1;
      break;
  }
}

void TDis4Status::DrawOver() {
  DrawOwnedLights(TargetLights);
}
