#include "fight/effects/inspire_me.h"

#include "fight/effects/effect_steps.h"

TInspireMe::~TInspireMe() {
  EndVaryLook(Owner);
}

void TInspireMe::Run() {
  if (Step != 1) return;
  Step = 2;
  StartVaryLook(Owner, InspireLook);
}
