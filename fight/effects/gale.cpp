/*
 * Starts a whirl rising from the target, then sends the target up after it and resets the fighter
 * a second later. Run passes its steps by timed waits; the light in slot 2 is adjusted through the
 * caster's runner, and the lift itself is a walk of 150 px upwards.
 */
#include "fight/effects/gale.h"

#include "fight/attack.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "media/light.h"

namespace {
constexpr size_t WhirlSlot = 2;
}  // namespace

void TGale::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  TAttack* a = EffectRunner(Caster);
  switch (Step) {
    case 1:
      CastThenWait(*this, c, WindCast, FixedLayer, 800);
      break;
    case 2:
      if (!Wait.Passed()) break;
      StartLayerRow(Caster, WhirlSlot, 3, 10093,
                    FlyingRow(PointOf(*t), {t->X, t->Y - 100}, 0.16, 1, 11, 11, 30, 3, 1, 40, 30));
      if (a) {
        a->Lights[WhirlSlot]->SetFade(1, 1, 40);
        a->Lights[WhirlSlot]->SetTrail(3, 100, -1);
      }
      ShowHitOn(Caster, Target, 2, 1);
      WaitThen(*this, 10, 3);
      break;
    case 3:
      if (!Wait.Passed()) break;
      // Counting down from 25 by 1, 25 times, brings the fade to 0.
      if (a) a->Lights[WhirlSlot]->SetFade(25, -1, 25);
      StrikeTarget(Caster, Target, 1);
      // Looked up again after the strike, so a fighter gone by then isn't touched below.
      t = EffectFighter(Target);
      if (!t) break;
      t->SetAction(ActFall);
      t->SetFightState(1);
      t->WalkTo(t->X, t->Y - 150, false);
      t->Speed = FightSpeed;
      StartGroundShadow(Caster, 3, *t);
      WaitThen(*this, 1000, 4);
      break;
    case 4:
      if (!Wait.Passed()) break;
      // Shadow, pose and state come back together, once the 1000 ms in the air are over.
      t->ShowShadow = 1;
      t->SetAction(ReadyAction);
      t->SetFightState(0);
      Step = 5;
      break;
    default:
      Finished = 1;
      break;
  }
}
