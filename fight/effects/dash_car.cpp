/*
 * Passes its Step, Blows and HitDone to RunRam for the ram's progress; once that reports true,
 * Step 5 lets IsFinished wait for an idle caster.
 */
#include "fight/effects/dash_car.h"

#include "fight/base_skill.h"
#include "fight/effects/siege_machine.h"
#include "fight/fight_hum.h"

TDashCar::~TDashCar() {
  StopSlots(Caster, 6, 7);
}

void TDashCar::Run() {
  if (RunRam(DashRam, Caster, Target, Step, Blows, HitDone)) Step = 5;
}

bool TDashCar::IsFinished() const {
  const TFightHum* c = EffectFighter(Caster);
  return Step == 5 && (!c || c->Idle);
}
