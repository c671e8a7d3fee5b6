#pragma once
// TLimpidMe (status 115 of TVary): the clear-minded fighter.
#include <cstdint>

#include "fight/fighter_state.h"

// Look byte 105 and the clear-mind byte while it lasts; the light plays once on the holder's
// slot 6.
class TLimpidMe {
 public:
  explicit TLimpidMe(int32_t owner);
  ~TLimpidMe();
  TLimpidMe(const TLimpidMe&) = delete;
  TLimpidMe& operator=(const TLimpidMe&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  uint8_t Step = 1;

  void Run();
};
