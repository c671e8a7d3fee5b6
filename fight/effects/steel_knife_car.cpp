/*
 * Calls RunRam with this object's own counters until it returns true, then sets Finished and stops
 * calling it.
 */
#include "fight/effects/steel_knife_car.h"

#include "fight/effects/siege_machine.h"

void TSteelKnifeCar::Run() {
  if (Finished == 0 && RunRam(SteelRam, Caster, Target, RamStep, Blows, HitDone)) Finished = 1;
}
