#include "fight/effects/quake_lightning.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
// The flash at the caster alternates between two pictures strike by strike, the first one by the
// struck fighter's side.
void QuakeStrike(TRandomHit& e) {
  const TFightHum* c = EffectFighter(e.Caster);
  const TFightHum* t = EffectFighter(e.CurrentTarget);
  if (!c || !t) return;
  ShowHitOn(e.Caster, e.CurrentTarget, 2, 1);
  ApplyHitOn(e.Caster, e.CurrentTarget, TakeHitPose, 1);
  const bool leftFlash = (t->Side == 2) == (e.StrikeCounter % 2 == 1);
  if (leftFlash)
    StartRow(e.Caster, 6, 10430, LightRow({c->X - 5, c->Y}, 1, 5, 5, 30, 2, 0, 30, 40));
  else
    StartRow(e.Caster, 6, 10431, LightRow({c->X, c->Y}, 1, 5, 5, 30, 2, 0, 30, 40));
  const TPoint at = PointOf(*t);
  StartRow(e.Caster, 7, 10328, LightRow(at, 1, 7, 7, 30, 2, 0, 30, 50));
  StartRow(e.Caster, 8, 10342, LightRow(at, 1, 10, 10, 30, 2, 0, 30, 40));
  StartRow(e.Caster, 9, 10441, LightRow(at, 1, 4, 12, 30, 2, 0, 30, 0));
}
}  // namespace

TQuakeLightning::~TQuakeLightning() {
  StopSlots(Caster, 8, 9);
}

void TQuakeLightning::Run() {
  RunStrikes(&QuakeStrike);
}
