#pragma once
// TFireBall_D (effect 78): the volley of fire balls of the fourth sheet, thrown at once.
#include <cstdint>

#include "fight/effects/fire_ball_c.h"

class TFireBall_D : public TFireBall_C {
 public:
  using TFireBall_C::TFireBall_C;

  void Run() override;
};
