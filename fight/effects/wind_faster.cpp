/*
 * Casts in three timed steps: the cast light, 800 ms later a mark on each listed target that is
 * found, then 1000 ms more before it may close. The marks are allocated in the constructor, so
 * step 2 can start any of them without a test.
 */
#include "fight/effects/wind_faster.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "media/light.h"

namespace {
constexpr uint8_t WindFasterRow = 7;
// The wind cast held on its last frame until the spell ends.
constexpr TCastLight HeldWindCast{10077, 6, 1, 21, 21, 35, 1, 0, 30, 90};
}  // namespace

TWindFaster::TWindFaster(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(WindFasterRow, target, Targets, TargetCount, Saved);
  for (auto& l : Marks) l = std::make_unique<TLight>();
}

TWindFaster::~TWindFaster() {
  StopSlots(Caster, 1, 9);
}

void TWindFaster::Run() {
  TFightHum* c = EffectFighter(Caster);
  switch (Step) {
    case 1:
      // A missing caster skips just the pose; the steps and their waits go on.
      if (c) StepToCast(*c, false);
      StartCastLight(Caster, HeldWindCast, 1);
      WaitThen(*this, 800, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      for (size_t i = 0; i < TargetCount; ++i)
        if (const TFightHum* t = EffectFighter(Targets[i]))
          StartOwnRow(*Marks[i], 10282, LightRow(PointOf(*t), 1, 10, 10, 100, 2, 1, 30, 80));
      WaitThen(*this, 1000, 3);
      break;
    default:
      CloseWhen(*this, 3, Wait.Passed());
      break;
  }
}

void TWindFaster::DrawOver() {
  DrawOwnedLights(Marks);
}
