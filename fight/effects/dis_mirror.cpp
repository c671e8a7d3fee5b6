/*
 * Once the support spell base calls AtTarget, plays a row of lights on the target in slot 2
 * together with the shared removal burst.
 */
#include "fight/effects/dis_mirror.h"

#include "fight/effects/effect_steps.h"

namespace {
constexpr TSpellCast DisMirrorCast{false, &EarthCast, FixedLayer, 800, false};
}  // namespace

TDisMirror::TDisMirror(int32_t caster, int32_t target)
    : TSupportSpell(caster, target, DisMirrorCast) {}

void TDisMirror::AtTarget(TFightHum&, TFightHum& t) {
  StartLayerRow(Caster, 2, 3, 10131, LightRow(PointOf(t), 1, 14, 14, 80, 2, 1, 30, 60));
  StartRemovalBurst(Caster, t);
}
