#pragma once
// TClumpMe (status 21 of TSeal): the fighter held in a clump of earth.
#include <cstdint>

#include "fight/fighter_state.h"

// Seal byte 3 while it lasts; the clump stands on the holder's slot 2.
class TClumpMe {
 public:
  explicit TClumpMe(int32_t owner);
  ~TClumpMe();
  TClumpMe(const TClumpMe&) = delete;
  TClumpMe& operator=(const TClumpMe&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  uint8_t Step = 1;

  void Run();
};
