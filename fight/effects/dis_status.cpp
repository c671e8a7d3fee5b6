/*
 * Hands its cast settings to the support spell base and adds one row of lights on the target; no
 * status is changed here.
 */
#include "fight/effects/dis_status.h"

#include "fight/effects/effect_steps.h"

namespace {
constexpr TSpellCast DisStatusCast{false, &WaterCast, 1, 1000, false};
}  // namespace

TDisStatus::TDisStatus(int32_t caster, int32_t target)
    : TSupportSpell(caster, target, DisStatusCast) {}

void TDisStatus::AtTarget(TFightHum&, TFightHum& t) {
  StartLayerRow(Caster, 2, 3, 10094, LightRow(PointOf(t), 1, 19, 19, 80, 2, 1, 30, 60));
}
