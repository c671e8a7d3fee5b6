#pragma once
// TDizzyAtkMe (status 119 of TSeal): a dizzy fighter lies sealed under circling stars.
#include <cstdint>

#include "fight/base_skill.h"

class TDizzyAtkMe {
 public:
  explicit TDizzyAtkMe(int32_t owner) : Owner(owner) {}
  ~TDizzyAtkMe();
  TDizzyAtkMe(const TDizzyAtkMe&) = delete;
  TDizzyAtkMe& operator=(const TDizzyAtkMe&) = delete;

  int32_t Owner = 0;
  TSavedFighters Saved{{Owner, 0}};
  uint8_t Step = 1;

  void Run();
};
