/*
 * Puts the look on its owner once; destruction ends it.
 */
#include "fight/effects/same_heart_me.h"

#include "fight/effects/effect_steps.h"

TSameHeartMe::~TSameHeartMe() {
  EndVaryLook(Owner);
}

void TSameHeartMe::Run() {
  if (Step != 1) return;
  Step = 2;
  StartVaryLook(Owner, SameHeartLook);
}
