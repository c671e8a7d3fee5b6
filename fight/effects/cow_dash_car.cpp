/*
 * Advances the shared ram scene each frame until RunRam reports its end.
 */
#include "fight/effects/cow_dash_car.h"

#include "fight/effects/siege_machine.h"

void TCowDashCar::Run() {
  if (Finished == 0 && RunRam(OxRam, Caster, Target, RamStep, Blows, HitDone)) Finished = 1;
}
