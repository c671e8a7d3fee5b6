/*
 * Throws the volley at once with the sheet fireBall4, drawing as inherited.
 */
#include "fight/effects/fire_ball_d.h"

void TFireBall_D::Run() {
  RunAtOnce("fireBall4");
}
