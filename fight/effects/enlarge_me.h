#pragma once
// TEnlargeMe (status 110 of TVary): the fighter grown larger, step by step up to five tenths more.
#include <cstdint>

#include "fight/base_skill.h"

// Look byte 107 while it lasts; the size grows every 100 ms to the target and is normal again
// at the end.
class TEnlargeMe {
 public:
  explicit TEnlargeMe(int32_t owner);
  ~TEnlargeMe();
  TEnlargeMe(const TEnlargeMe&) = delete;
  TEnlargeMe& operator=(const TEnlargeMe&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  uint8_t Step = 1;
  TEffectWait Growth;
  int8_t TargetScale = 0;

  void Run();
};
