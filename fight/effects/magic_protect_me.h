#pragma once
// TMagicProtectMe (status 152 of TSpec): the shield the magic protection leaves on its fighter.
#include <cstdint>

#include "fight/fighter_state.h"

class TMagicProtectMe {
 public:
  explicit TMagicProtectMe(int32_t owner) : Owner(owner) {}
  ~TMagicProtectMe();
  TMagicProtectMe(const TMagicProtectMe&) = delete;
  TMagicProtectMe& operator=(const TMagicProtectMe&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  uint8_t Step = 1;

  void Run();
};
