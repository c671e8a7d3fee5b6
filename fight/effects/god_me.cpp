/*
 * Starts the blessing's coin and look once, and ends the look on destruction.
 */
#include "fight/effects/god_me.h"

#include "fight/effects/effect_steps.h"

TGodMe::~TGodMe() {
  EndFaintLook(Owner, false);
}

void TGodMe::Run() {
  if (Step != 1) return;
  Step = 2;
  StartFaintCoin(Owner, 10156, BlessedLook);
}
