/*
 * Hands its Step and Owner to the burn shared with the thunder fire.
 */
#include "fight/effects/fire_sickle_me.h"

#include "fight/effects/thunder_fire_me.h"

TFireSickleMe::~TFireSickleMe() {
  EndThunderBurn(Owner);
}

void TFireSickleMe::Run() {
  ShowThunderBurn(Step, Owner);
}
