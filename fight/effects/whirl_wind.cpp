/*
 * Sends one wind light from caster to target after the cast opening, and finishes when that light
 * arrives or is gone.
 */
#include "fight/effects/whirl_wind.h"

#include "core/time_helpers.h"
#include "fight/attack.h"
#include "fight/effects/effect_steps.h"
#include "media/light.h"

namespace {
constexpr size_t WindSlot = 6;
constexpr double WindSpeed = 0.26;
}  // namespace

void TWhirlWind::Run() {
  const TFightHum* c = EffectFighter(Caster);
  const TFightHum* t = EffectFighter(Target);
  switch (Step) {
    case 1:
      StartCastLight(Caster, WindCast);
      WaitThen(*this, CastOpeningMs, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      // Both fighters are needed only for the flight's two ends, so they are checked here; if
      // either is missing the effect ends without a hit.
      if (!c || !t) {
        Finished = 1;
        Step = 4;
        break;
      }
      StartRow(Caster, WindSlot, 10017,
               FlyingRow(PointOf(*c), PointOf(*t), WindSpeed, 1, 6, 6, 50, 3, 1, 20, 15));
      if (TAttack* a = EffectRunner(Caster)) a->Lights[WindSlot]->SetOrbit(0, -50, 35, 30);
      ShowHitOn(Caster, Target, 2, 1);
      Step = 3;
      break;
    case 3: {
      const TLight* wind = SlotLight(Caster, WindSlot);
      // A missing or inactive light counts as arrived, otherwise the effect would wait forever.
      if (wind && wind->Active != 0 && !wind->Arrived) break;
      Finished = 1;
      Step = 4;
      break;
    }
    default:
      break;
  }
}
