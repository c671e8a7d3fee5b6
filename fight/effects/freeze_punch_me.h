#pragma once
// TFreezePunchMe (status 62 of TSeal): the fighter frozen in a block of ice, the ice bobbing up
// and down over its cell.
#include <cstdint>

#include "fight/base_skill.h"

class TFreezePunchMe {
 public:
  explicit TFreezePunchMe(int32_t owner) : Owner(owner) {}
  ~TFreezePunchMe();
  TFreezePunchMe(const TFreezePunchMe&) = delete;
  TFreezePunchMe& operator=(const TFreezePunchMe&) = delete;

  int32_t Owner = 0;
  uint8_t Step = 1;
  // The bobbing's wait, its direction (0 down, 1 up) and the cell point it bobs about.
  TEffectWait Bob;
  uint8_t Direction = 0;
  int32_t CellX = 0;
  int32_t CellY = 0;

  void Run();
};
