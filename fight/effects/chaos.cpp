/*
 * Supplies what sets this support spell apart: the cast settings, and the light, stance, fight
 * state and one-second wait applied at the target.
 */
#include "fight/effects/chaos.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr TSpellCast ChaosCast{true, &MindCast, 1, 800, true};
}  // namespace

TChaos::TChaos(int32_t caster, int32_t target) : TSupportSpell(caster, target, ChaosCast) {}

void TChaos::AtTarget(TFightHum&, TFightHum& t) {
  StartLayerRow(Caster, 2, 3, 10020, LightRow(PointOf(t), 1, 10, 10, 80, 1, 1, 50, 40));
  t.SetAction(ActStand);
  t.Speed = 1.0;
  t.SetFightState(1);
  Wait.Start(1000);
}
