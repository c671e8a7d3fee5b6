#pragma once
// TPoorMe (status 12 of TFaint): the poverty coin over its fighter and the faint look of poverty.
#include <cstdint>

#include "fight/fighter_state.h"

class TPoorMe {
 public:
  explicit TPoorMe(int32_t owner) : Owner(owner) {}
  ~TPoorMe();
  TPoorMe(const TPoorMe&) = delete;
  TPoorMe& operator=(const TPoorMe&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  uint8_t Step = 1;

  void Run();
};
