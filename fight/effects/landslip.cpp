/*
 * Casts, waits, strikes the whole list of targets in a single call and closes after a second wait
 * of the same length. The list is fixed in the constructor, so each target is looked up again at
 * the strike and passed over if it has gone.
 */
#include "fight/effects/landslip.h"

#include "fight/base_skill.h"
#include "fight/effects/cast_spell.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint8_t LandslipRow = 3;
constexpr int32_t LandslipWaitMs = 800;
}  // namespace

TLandslip::TLandslip(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(LandslipRow, target, Targets, TargetCount, Saved);
}

TLandslip::~TLandslip() {
  StopSlots(Caster, 1, 7);
  Shake(false);
}

void TLandslip::Run() {
  TFightHum* c = EffectFighter(Caster);
  switch (Step) {
    case 1:
      if (c) {
        StepToCast(*c, true);
        StartLayerRow(Caster, 2, 1, 10080, LightRow(PointOf(*c), 1, 21, 21, 50, 2, 1, 20, 80));
      }
      // Stands outside the caster check, so the effect moves on even without a caster.
      WaitThen(*this, LandslipWaitMs, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      Shake(true);
      ShowHitOn(Caster, Target, 2, 1);
      for (size_t i = 0; i < TargetCount; ++i) {
        const TFightHum* t = EffectFighter(Targets[i]);
        if (!t) continue;
        StartLayerRow(Caster, 2 + i, 1, 10259, LightRow(PointOf(*t), 1, 10, 10, 50, 1, 0, 255, 70));
        // With three targets the first rows take slots 2 to 4 and these 5 to 7, within the range
        // the destructor stops.
        StartLayerRow(Caster, 5 + i, 3, 10016,
                      LightRow({t->X - 10, t->Y + 20}, 1, 15, 15, 70, 1, 0, 35, 30));
      }
      WaitThen(*this, LandslipWaitMs, 3);
      break;
    default:
      if (!Wait.Passed()) break;
      Shake(false);
      Finished = 1;
      break;
  }
}
