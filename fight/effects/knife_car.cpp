/*
 * Each Run hands this object's own step, blow count and hit flag to the shared ram routine until
 * it reports the end.
 */
#include "fight/effects/knife_car.h"

#include "fight/base_skill.h"
#include "fight/effects/siege_machine.h"
#include "fight/fight_hum.h"

TKnifeCar::~TKnifeCar() {
  StopSlots(Caster, 6, 7);
}

void TKnifeCar::Run() {
  if (RunRam(KnifeRam, Caster, Target, Step, Blows, HitDone)) Step = 5;
}

bool TKnifeCar::IsFinished() const {
  const TFightHum* c = EffectFighter(Caster);
  return Step == 5 && (!c || c->Idle);
}
