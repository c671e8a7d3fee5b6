#pragma once
// TInspireMe (status 143 of TVary): the inspired look of a fighter.
#include <cstdint>

#include "fight/fighter_state.h"

class TInspireMe {
 public:
  explicit TInspireMe(int32_t owner) : Owner(owner) {}
  ~TInspireMe();
  TInspireMe(const TInspireMe&) = delete;
  TInspireMe& operator=(const TInspireMe&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  uint8_t Step = 1;

  void Run();
};
