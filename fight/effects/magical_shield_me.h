#pragma once
// TMagicalShieldMe (status 182 of TStrong): the magical shield stands still before its fighter,
// over every fighter for one of the upper side.
#include <cstdint>

#include "fight/fighter_state.h"

class TMagicalShieldMe {
 public:
  explicit TMagicalShieldMe(int32_t owner) : Owner(owner) {}
  ~TMagicalShieldMe();
  TMagicalShieldMe(const TMagicalShieldMe&) = delete;
  TMagicalShieldMe& operator=(const TMagicalShieldMe&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  uint8_t Step = 1;

  void Run();
};
