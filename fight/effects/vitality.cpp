/*
 * Supplies the wind cast data to TSupportSpell and, through AtTarget, the scan lights shown on the
 * target.
 */
#include "fight/effects/vitality.h"

#include "fight/effects/effect_steps.h"

namespace {
constexpr TSpellCast VitalityCast{false, &WindCast, FixedLayer, 800, false};
}  // namespace

TVitality::TVitality(int32_t caster, int32_t target)
    : TSupportSpell(caster, target, VitalityCast) {}

void TVitality::AtTarget(TFightHum&, TFightHum& t) {
  StartScanLights(Caster, t);
}
