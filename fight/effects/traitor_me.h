#pragma once
// TTraitorMe (status 146 of TFaint): a fighter in internal strife, passed over by the command
// phase.
#include <cstdint>

#include "fight/fighter_state.h"

class TTraitorMe {
 public:
  explicit TTraitorMe(int32_t owner) : Owner(owner) {}
  ~TTraitorMe();
  TTraitorMe(const TTraitorMe&) = delete;
  TTraitorMe& operator=(const TTraitorMe&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  uint8_t Step = 1;

  void Run();
};
