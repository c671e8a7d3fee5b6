#pragma once
// TAvoidMe (status 117 of TVary): the dodging fighter, whose light only its own side sees.
#include <cstdint>

#include "fight/fighter_state.h"

// Look byte 102 while it lasts; the light loops on the holder's slot 2 among the fighters.
class TAvoidMe {
 public:
  explicit TAvoidMe(int32_t owner);
  ~TAvoidMe();
  TAvoidMe(const TAvoidMe&) = delete;
  TAvoidMe& operator=(const TAvoidMe&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  uint8_t Step = 1;

  void Run();
};
