/*
 * Gives the support spell a mind cast and, at the target, two lights laid on one point.
 */
#include "fight/effects/dis_chaos.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr TSpellCast DisChaosCast{false, &MindCast, 1, 800, false};
}  // namespace

TDisChaos::TDisChaos(int32_t caster, int32_t target)
    : TSupportSpell(caster, target, DisChaosCast) {}

void TDisChaos::AtTarget(TFightHum&, TFightHum& t) {
  // 12 frames at 66 ms and 24 at 33 ms both make 792 ms, so the pair ends together.
  StartLayerRow(Caster, 2, 3, 10022, LightRow({t.X, t.Y - 35}, 1, 12, 12, 66, 2, 0, 20, 50));
  StartLayerRow(Caster, 3, 3, 10028, LightRow({t.X, t.Y - 35}, 1, 24, 24, 33, 2, 0, 20, 50));
}
