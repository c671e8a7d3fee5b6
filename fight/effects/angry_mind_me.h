#pragma once
// TAngryMindMe (status 178 of TStrong): the anger's flare stays on its fighter.
#include <cstdint>

#include "fight/fighter_state.h"

class TAngryMindMe {
 public:
  explicit TAngryMindMe(int32_t owner) : Owner(owner) {}
  ~TAngryMindMe();
  TAngryMindMe(const TAngryMindMe&) = delete;
  TAngryMindMe& operator=(const TAngryMindMe&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  uint8_t Step = 1;

  void Run();
};
