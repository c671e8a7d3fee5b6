/*
 * Supplies the cast settings and the light played on the target, while the sequence itself is left
 * to TSupportSpell.
 */
#include "fight/effects/revive.h"

#include "fight/effects/effect_steps.h"

namespace {
constexpr TSpellCast ReviveCast{false, &HealingCast, 1, 800, false};
}  // namespace

TRevive::TRevive(int32_t caster, int32_t target) : TSupportSpell(caster, target, ReviveCast) {}

void TRevive::AtTarget(TFightHum&, TFightHum& t) {
  StartLayerRow(Caster, 2, 3, 10141, LightRow(PointOf(t), 1, 23, 23, 80, 2, 1, 30, 50));
}
