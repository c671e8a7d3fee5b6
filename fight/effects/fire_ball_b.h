#pragma once
// TFireBall_B (effect 76): the volley of fire balls of the third sheet, with its own impact flash.
#include <cstdint>

#include "fight/effects/fire_ball_a.h"

class TFireBall_B : public TFireBall_A {
 public:
  using TFireBall_A::TFireBall_A;

  void Run() override;
  void DrawOver() override;
};
