#pragma once
// TPitySoldierMe (status 228 of TStrong): the soldier's blessing glowing on its fighter.
#include <cstdint>

#include "fight/fighter_state.h"

class TPitySoldierMe {
 public:
  explicit TPitySoldierMe(int32_t owner) : Owner(owner) {}
  ~TPitySoldierMe();
  TPitySoldierMe(const TPitySoldierMe&) = delete;
  TPitySoldierMe& operator=(const TPitySoldierMe&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  uint8_t Step = 1;

  void Run();
};
