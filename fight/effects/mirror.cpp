/*
 * Casts the mirror through the shared support spell and, in AtTarget, starts its five frames on
 * the caster's slot 2.
 */
#include "fight/effects/mirror.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr TSpellCast MirrorCast{false, &EarthCast, FixedLayer, 800, false};
}  // namespace

TMirror::TMirror(int32_t caster, int32_t target) : TSupportSpell(caster, target, MirrorCast) {}

void TMirror::AtTarget(TFightHum&, TFightHum& t) {
  const TPoint p = t.GetGridOffsetPoint(t.Row, t.Column, 0, 0);
  // The cell's own point is the base; side decides layer and shift together.
  if (t.Side == 1)
    StartLayerRow(Caster, 2, 1, 10142, LightRow({p.X - 20, p.Y + 35}, 1, 5, 5, 100, 2, 1, 255, 0));
  else
    StartLayerRow(Caster, 2, 3, 10142, LightRow({p.X + 15, p.Y + 55}, 1, 5, 5, 100, 2, 1, 255, 0));
}
