/*
 * Gives the support spell an earth cast on the fixed layer, and at the target a light in slot 2
 * with the removal burst.
 */
#include "fight/effects/dis_boundary.h"

#include "fight/effects/effect_steps.h"

namespace {
constexpr TSpellCast DisBoundaryCast{false, &EarthCast, FixedLayer, 800, false};
}  // namespace

TDisBoundary::TDisBoundary(int32_t caster, int32_t target)
    : TSupportSpell(caster, target, DisBoundaryCast) {}

void TDisBoundary::AtTarget(TFightHum&, TFightHum& t) {
  StartLayerRow(Caster, 2, 3, 10127, LightRow(PointOf(t), 1, 13, 13, 80, 2, 1, 30, 80));
  StartRemovalBurst(Caster, t);
}
