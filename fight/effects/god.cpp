/*
 * Adds a flying light to the support spell: AtTarget starts it in slot 2, and Played holds back
 * until it has arrived, then applies the hit.
 */
#include "fight/effects/god.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr TSpellCast GodCast{false, &BrightCast, 1, 800, false};
}  // namespace

TGod::TGod(int32_t caster, int32_t target) : TSupportSpell(caster, target, GodCast) {}

TGod::~TGod() {
  if (TFightHum* t = EffectFighter(Target)) t->ShowShadow = 1;
}

void TGod::AtTarget(TFightHum& c, TFightHum& t) {
  StartLayerRow(Caster, 2, 3, 10155,
                FlyingRow(PointOf(c), PointOf(t), 0.22, 1, 4, 4, 100, 3, 1, 255, 0));
}

bool TGod::Played(TFightHum&, TFightHum&) {
  const TLight* coin = SlotLight(Caster, 2);
  // A missing or inactive light counts as arrived, so the spell doesn't wait for one that is gone.
  if (coin && coin->Active != 0 && !coin->Arrived) return false;
  ApplyHitOn(Caster, Target, TakeHitPose, 1);
  return true;
}
