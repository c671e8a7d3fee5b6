/*
 * Casts, then after the opening sends a wind at each selected fighter at once, shows a single hit
 * and closes after a further 1000 ms. The constructor's selection fixes who is struck; a fighter
 * that is gone by then is skipped.
 */
#include "fight/effects/whirl_wind3.h"

#include "fight/attack.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr uint8_t WhirlFromAhead = 1;
}  // namespace

TWhirlWind3::TWhirlWind3(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(RowOfThree, target, Targets, TargetCount, Saved);
}

TWhirlWind3::~TWhirlWind3() {
  StopSlots(Caster, 1, 9);
}

void TWhirlWind3::Run() {
  TFightHum* c = nullptr;
  if (!FightersPresent(*this, c)) return;
  switch (Step) {
    case 1:
      CastThenWait(*this, c, WindCast, FixedLayer, CastOpeningMs);
      break;
    case 2: {
      if (!Wait.Passed()) break;
      TAttack* a = EffectRunner(Caster);
      for (size_t i = 0; i < TargetCount && a; ++i) {
        const TFightHum* t = EffectFighter(Targets[i]);
        if (!t) continue;
        // Targets 0, 1 and 2 use slots 6, 7 and 8, within the range the destructor stops.
        const size_t slot = i + 6;
        const TPoint from = t->GetFreeOffsetPoint(WhirlFromAhead, 240);
        a->StartLight(slot, 10017, FlyingRow(from, PointOf(*t), 0.46, 1, 6, 6, 50, 3, 1, 20, 15));
        a->Lights[slot]->SetOrbit(0, -50, 20, 30);
      }
      // The hit is shown on the last selected fighter, or on Target when the selection is empty,
      // which also avoids indexing with -1.
      ShowHitOn(Caster, TargetCount > 0 ? Targets[TargetCount - 1] : Target, 2, 1);
      WaitThen(*this, 1000, 3);
      break;
    }
    default:
      CloseWhen(*this, 3, Wait.Passed());
      break;
  }
}
