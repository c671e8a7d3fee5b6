#pragma once
// TDisProtect (effect 150): the caster leaves its protect stance (or spell or magic protection) at
// once.
#include <cstdint>

#include "fight/base_skill.h"

class TDisProtect {
 public:
  explicit TDisProtect(int32_t fighter);
  ~TDisProtect();
  TDisProtect(const TDisProtect&) = delete;
  TDisProtect& operator=(const TDisProtect&) = delete;

  uint8_t Finished = 0;
  int32_t Fighter = 0;
  TSavedFighters Saved{{Fighter, 1}};
  uint8_t Step = 0;

  void Run() {}
};
