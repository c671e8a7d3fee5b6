/*
 * Puts two lights on the target, one under and one over it, applies the hit in the same step, then
 * ends after 800 ms. It ends at once if caster or target is gone.
 */
#include "fight/effects/anger_shield.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint32_t AngerShieldMs = 800;
}  // namespace

int32_t AngerShieldLight(uint8_t side) {
  // Any side but 2 gets 10523, including the 0 passed for a missing fighter.
  return side == 2 ? 10522 : 10523;
}

void TAngerShield::Run() {
  const TFightHum* t = TargetOnField();
  if (!t) {
    OwnFinished = 1;
    return;
  }
  switch (Step) {
    case 1:
      StartLayerRow(Caster, 1, LayerUnder, 10434,
                    LightRow(PointOf(*t), 1, 10, 10, 60, 1, 1, 30, 50));
      StartLayerRow(Caster, 2, LayerOver, AngerShieldLight(t->Side),
                    LightRow(PointOf(*t), 1, 6, 6, 60, 1, 1, 30, 30));
      ApplyHitOn(Caster, Target, ReadyAction, 1);
      WaitThen(*this, AngerShieldMs, 2);
      break;
    default:
      if (Wait.Passed()) OwnFinished = 1;
      break;
  }
}
