/*
 * Starts the coin and poverty look once; destruction ends the look.
 */
#include "fight/effects/poor_me.h"

#include "fight/effects/effect_steps.h"

TPoorMe::~TPoorMe() {
  EndFaintLook(Owner, false);
}

void TPoorMe::Run() {
  if (Step != 1) return;
  Step = 2;
  StartFaintCoin(Owner, 10152, PoorLook);
}
