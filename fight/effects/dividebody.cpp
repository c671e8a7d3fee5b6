#include "fight/effects/dividebody.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {
constexpr uint8_t SplitState = 5;
}  // namespace

void TDividebody::Run() {
  TFightHum* c = nullptr;
  if (!FightersPresent(*this, c)) return;
  switch (Step) {
    case 1:
      c->SetAction(CastAction);
      StartCastLight(Caster, WindCast, 1);
      WaitThen(*this, 800, 2);
      break;
    case 2:
      if (!Wait.Passed()) break;
      c->SetFightState(SplitState);
      // Toward the cell of the same column in the neighbouring row; a row off the grid leaves
      // the copies where the caster stands.
      c->AnimateSplit(true, uint8_t(c->Side == 1 ? c->Row - 1 : c->Row + 1), c->Column);
      ApplyHitOn(Caster, Caster, 16, 1);
      WaitThen(*this, 1500, 3);
      break;
    default:
      CloseWhen(*this, 3, Wait.Passed());
      break;
  }
}
