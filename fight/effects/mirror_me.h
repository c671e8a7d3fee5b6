#pragma once
// TMirrorMe (status 28 of TVary): the finished mirror held beside its fighter, seen only by the
// fighter's own side, and the mirror look that makes its hits flash.
#include <cstdint>

#include "fight/fighter_state.h"

class TMirrorMe {
 public:
  explicit TMirrorMe(int32_t owner) : Owner(owner) {}
  virtual ~TMirrorMe();
  TMirrorMe(const TMirrorMe&) = delete;
  TMirrorMe& operator=(const TMirrorMe&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  uint8_t Step = 1;

  virtual void Run();
};
