/*
 * Starts the poisoned look on the first Run and ends it on destruction.
 */
#include "fight/effects/poision_me.h"

#include "fight/effects/effect_steps.h"

TPoisionMe::~TPoisionMe() {
  EndFaintLook(Owner, true);
}

void TPoisionMe::Run() {
  if (Step != 1) return;
  Step = 2;
  StartFaintLook(Owner, PoisonedLook, TintOf(140, 0, 200, 0));
}
