/*
 * Starts the faint look on the first Run only and ends it on destruction.
 */
#include "fight/effects/traitor_me.h"

#include "fight/effects/effect_steps.h"

TTraitorMe::~TTraitorMe() {
  EndFaintLook(Owner, false);
}

void TTraitorMe::Run() {
  if (Step != 1) return;
  Step = 2;
  StartFaintLook(Owner, TraitorLook, 0);
}
