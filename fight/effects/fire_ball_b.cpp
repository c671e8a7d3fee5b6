/*
 * Flies the inherited volley with the sheet fireBall3 and flash light 10104.
 */
#include "fight/effects/fire_ball_b.h"

void TFireBall_B::Run() {
  RunWithCast("fireBall3");
}

void TFireBall_B::DrawOver() {
  DrawVolley(10104, 52);
}
