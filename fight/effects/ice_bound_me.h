#pragma once
// TIceBoundMe (status 46 of TSeal): the frozen fighter, held in the take-a-hit look under ice.
#include <cstdint>

#include "fight/fighter_state.h"

// Seal byte 1 while it lasts; the ice holds its last frame on the holder's slot 2.
class TIceBoundMe {
 public:
  explicit TIceBoundMe(int32_t owner);
  ~TIceBoundMe();
  TIceBoundMe(const TIceBoundMe&) = delete;
  TIceBoundMe& operator=(const TIceBoundMe&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  uint8_t Step = 1;

  void Run();
};
