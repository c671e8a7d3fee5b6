#pragma once
// TAngerShieldMe (status 180 of TStrong): the anger's shield stays on its fighter.
#include <cstdint>

#include "fight/fighter_state.h"

class TAngerShieldMe {
 public:
  explicit TAngerShieldMe(int32_t owner) : Owner(owner) {}
  ~TAngerShieldMe();
  TAngerShieldMe(const TAngerShieldMe&) = delete;
  TAngerShieldMe& operator=(const TAngerShieldMe&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  uint8_t Step = 1;

  void Run();
};
