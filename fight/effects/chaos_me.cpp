/*
 * Puts a tinted faint look on its owner at the first Run and ends it on destruction.
 */
#include "fight/effects/chaos_me.h"

#include "fight/base_skill.h"
#include "fight/effects/effect_steps.h"

TChaosMe::~TChaosMe() {
  EndFaintLook(Owner, true);
}

void TChaosMe::Run() {
  if (Step != 1) return;
  Step = 2;
  StartFaintLook(Owner, ChaosLook, TintOf(140, 200, 0, 0));
}
