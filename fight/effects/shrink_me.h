#pragma once
// TShrinkMe (status 109 of TFaint): the fighter shrunk, step by step down to five tenths less.
#include <cstdint>

#include "fight/base_skill.h"

// Faint-look byte 172 while it lasts; the size shrinks every 100 ms to the target and is normal
// again at the end.
class TShrinkMe {
 public:
  explicit TShrinkMe(int32_t owner);
  ~TShrinkMe();
  TShrinkMe(const TShrinkMe&) = delete;
  TShrinkMe& operator=(const TShrinkMe&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  uint8_t Step = 1;
  TEffectWait Growth;
  int8_t TargetScale = 0;

  void Run();
};
