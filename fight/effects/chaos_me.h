#pragma once
// TChaosMe (status 147 of TFaint): a fighter in chaos, drawn tinted red and passed over by the
// command phase.
#include <cstdint>

#include "fight/base_skill.h"

class TChaosMe {
 public:
  explicit TChaosMe(int32_t owner) : Owner(owner) {}
  ~TChaosMe();
  TChaosMe(const TChaosMe&) = delete;
  TChaosMe& operator=(const TChaosMe&) = delete;

  int32_t Owner = 0;
  TSavedFighters Saved{{Owner, 0}};
  uint8_t Step = 1;

  void Run();
};
