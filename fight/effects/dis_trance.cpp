/*
 * Lays two rows of lights on the target at the same moment, in slots 2 and 3 so that the second
 * does not replace the first.
 */
#include "fight/effects/dis_trance.h"

#include "fight/effects/effect_steps.h"

namespace {
constexpr TSpellCast DisTranceCast{false, &MindCast, 1, 800, false};
}  // namespace

TDisTrance::TDisTrance(int32_t caster, int32_t target)
    : TSupportSpell(caster, target, DisTranceCast) {}

void TDisTrance::AtTarget(TFightHum&, TFightHum& t) {
  StartLayerRow(Caster, 2, 3, 10132, LightRow(PointOf(t), 1, 15, 15, 100, 2, 1, 30, 40));
  StartLayerRow(Caster, 3, 3, 10036, LightRow(PointOf(t), 1, 25, 25, 50, 2, 1, 30, 10));
}
