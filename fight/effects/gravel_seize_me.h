#pragma once
// TGravelSeizeMe (status 38 of TSeal): the gravel holds its fighter fast, still and opaque, in the
// hurt pose until it goes.
#include <cstdint>

#include "fight/fighter_state.h"

class TGravelSeizeMe {
 public:
  explicit TGravelSeizeMe(int32_t owner) : Owner(owner) {}
  ~TGravelSeizeMe();
  TGravelSeizeMe(const TGravelSeizeMe&) = delete;
  TGravelSeizeMe& operator=(const TGravelSeizeMe&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  uint8_t Step = 1;

  void Run();
};
