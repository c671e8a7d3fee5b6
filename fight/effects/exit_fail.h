#pragma once
// TExitFail (effect 7): a fighter whose flight failed backs away from its cell and falls.
#include <cstdint>

#include "fight/base_skill.h"

class TExitFail {
 public:
  explicit TExitFail(int32_t fighter);
  ~TExitFail();
  TExitFail(const TExitFail&) = delete;
  TExitFail& operator=(const TExitFail&) = delete;

  uint8_t Finished = 0;
  int32_t Fighter = 0;
  TSavedFighters Saved{{Fighter, 1}};
  TEffectWait Wait;
  uint8_t Step = 1;

  void Run();
};
