/*
 * Gives the support spell a water cast of 1000 ms, and at the target a light in slot 2 with the
 * removal burst.
 */
#include "fight/effects/dis_ice.h"

#include "fight/effects/effect_steps.h"

namespace {
constexpr TSpellCast DisIceCast{false, &WaterCast, 1, 1000, false};
}  // namespace

TDisIce::TDisIce(int32_t caster, int32_t target) : TSupportSpell(caster, target, DisIceCast) {}

void TDisIce::AtTarget(TFightHum&, TFightHum& t) {
  StartLayerRow(Caster, 2, 3, 10109, LightRow(PointOf(t), 1, 26, 26, 50, 2, 1, 30, 70));
  StartRemovalBurst(Caster, t);
}
