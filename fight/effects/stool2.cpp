/*
 * Drops a stool light on the target, flattens the figure to match the stool's height, and lets it
 * grow again. The target's EffectB carries the squash: step 3 lowers it and step 5 raises it by
 * one per wait. Run ends at step 6, which IsFinished reports.
 */
#include "fight/effects/stool2.h"

#include <algorithm>
#include <cmath>

#include "core/time_helpers.h"
#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr int32_t Stool2WaitMs = 800;
constexpr size_t FallingStoolSlot = 6;
constexpr size_t SquashDustSlot = 7;
constexpr uint32_t RegrowMs = 100;
constexpr int32_t StoolDrop = 200;
constexpr double StoolFallSpeed = 0.3;
}  // namespace

TStool2::~TStool2() {
  Saved.PutBack();
  // An effect destroyed before the regrowth is done would otherwise leave the target squashed.
  if (TFightHum* t = EffectFighter(Target)) t->EffectB = FullHeight;
  for (size_t slot : {1, 6, 7}) StopSlots(Caster, slot, slot);
}

void TStool2::Run() {
  TFightHum* t = EffectFighter(Target);
  switch (Step) {
    case 1:
      CastFromCastPoint(Caster);
      WaitThen(*this, Stool2WaitMs, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      if (t)
        StartRow(Caster, FallingStoolSlot, 10254,
                 FlyingRow({t->X, t->Y - StoolDrop}, {t->X, t->Y + 20}, StoolFallSpeed, 1, 1, 1,
                           100, 3, 0, 255, 0));
      Step = 3;
      break;
    case 3: {
      // The figure is pressed down as the stool sinks through it, from the head line on; a
      // stool that is gone has landed.
      const TLight* stool = SlotLight(Caster, FallingStoolSlot);
      uint8_t scale = 0;
      if (t && stool && stool->Active != 0) {
        // Kept at 1 or more because it is the divisor below.
        const int32_t h = std::max<int32_t>(t->FigureHeight, 1);
        const int32_t d = stool->Y - (t->Y - h);
        // Above the head line nothing is pressed yet: EffectB stays untouched and step 3 runs
        // again.
        if (d < 0) break;
        // With h = 80 and the stool 40 below the head line, k is 5 and the scale is FullHeight -
        // 5. The cap keeps the subtraction from going below zero.
        const int32_t k = std::min<int32_t>(RoundEven(double(d) / h * 10), FullHeight);
        scale = uint8_t(FullHeight - k);
      }
      if (t) t->EffectB = scale;
      // Zero comes from a full press, and also from a missing target or stool, so the step does
      // not wait for a stool that never fell.
      if (scale != 0) break;
      if (t) {
        // Puts a resting stool into the slot of the falling one; step 4 removes it when the dust
        // is out.
        StartRow(Caster, FallingStoolSlot, 10254,
                 LightRow({t->X, t->Y + 6}, 1, 1, 1, 100, 1, 0, 255, 0));
        StartRow(Caster, SquashDustSlot, 10016,
                 LightRow({t->X, t->Y}, 1, 15, 15, 25, 2, 0, 50, 50));
      }
      ShowHitOn(Caster, Target, 1, 1);
      ApplyHitOn(Caster, Target, TakeHitPose, 1);
      GrowWait.Start(RegrowMs);
      Step = 4;
      break;
    }
    case 4:
      if (!SlotOut(Caster, SquashDustSlot)) break;
      StopSlots(Caster, FallingStoolSlot, FallingStoolSlot);
      StandBack(Caster);
      StandBack(Target);
      GrowWait.Start(RegrowMs);
      Step = 5;
      break;
    case 5:
      if (!GrowWait.Passed()) break;
      GrowWait.Start(RegrowMs);
      // A missing target ends the regrowth at once, before EffectB is touched.
      if (!t || ++t->EffectB >= FullHeight) Step = 6;
      break;
    default:
      break;
  }
}

bool TStool2::IsFinished() const {
  return Step == 6;
}
