/*
 * Steps through a wind cast, a flight from caster to target, and a whirl that lifts the target 60
 * straight up with a hit. Slot 2 holds the flight and then the whirl in its place, so step 3 waits
 * for it to arrive and step 4 for it to go out.
 */
#include "fight/effects/crazy_wind.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"

namespace {}  // namespace

void TCrazyWind::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1:
      CastThenWait(*this, c, WindCast, 1, 800);
      break;
    case 2:
      if (!Wait.Passed()) break;
      StartLayerRow(Caster, 2, 3, 10138,
                    FlyingRow(PointOf(*c), PointOf(*t), 0.52, 1, 9, 9, 80, 3, 1, 20, 15));
      ShowHitOn(Caster, Target, 2, 1);
      Step = 3;
      break;
    case 3:
      if (!SlotArrived(Caster, 2)) break;
      StartLayerRow(Caster, 2, 3, 10136, LightRow({t->X + 5, t->Y}, 1, 15, 15, 80, 2, 1, 30, 40));
      t->SetAction(TakeHitPose);
      t->Speed = 1.0;
      t->SetFightState(SpinningState);
      // The target's own X is passed back, so it rises without drifting sideways.
      t->WalkTo(t->X, t->Y - 60, false);
      StartGroundShadow(Caster, 3, *t);
      StrikeTarget(Caster, Target, 1);
      Step = 4;
      break;
    case 4:
      if (!SlotOut(Caster, 2)) break;
      t->ShowShadow = 1;
      Finished = 1;
      break;
    default:
      Finished = 1;
      break;
  }
}
