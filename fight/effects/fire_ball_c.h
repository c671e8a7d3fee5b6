#pragma once
// TFireBall_C (effect 77): the volley of fire balls thrown at once, without the fire cast and its
// wait; the base of the fourth sheet's volley.
#include <cstdint>
#include <string>

#include "fight/effects/fire_ball_a.h"

class TFireBall_C : public TFireBall_A {
 public:
  using TFireBall_A::TFireBall_A;

  void Run() override;

 protected:
  void RunAtOnce(const std::string& pictureName);
};
