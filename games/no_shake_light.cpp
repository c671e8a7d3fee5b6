/*
 * Sets the shake flag once and fixes the base Draw's argument.
 */
#include "games/no_shake_light.h"

TTq_NoShakeLight::TTq_NoShakeLight() {
  FollowsShake = false;
}

bool TTq_NoShakeLight::Draw() {
  return TLight::Draw(false);
}
