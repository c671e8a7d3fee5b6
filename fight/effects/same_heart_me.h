#pragma once
// TSameHeartMe (status 142 of TVary): the one-heart look of a fighter.
#include <cstdint>

#include "fight/fighter_state.h"

class TSameHeartMe {
 public:
  explicit TSameHeartMe(int32_t owner) : Owner(owner) {}
  ~TSameHeartMe();
  TSameHeartMe(const TSameHeartMe&) = delete;
  TSameHeartMe& operator=(const TSameHeartMe&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  uint8_t Step = 1;

  void Run();
};
