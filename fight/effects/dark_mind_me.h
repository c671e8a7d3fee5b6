#pragma once
// TDarkMindME (status 66 of TStrong): the dark aura stays on its fighter, over every fighter for
// one of the upper side.
#include <cstdint>

#include "fight/fighter_state.h"

class TDarkMindME {
 public:
  explicit TDarkMindME(int32_t owner) : Owner(owner) {}
  ~TDarkMindME();
  TDarkMindME(const TDarkMindME&) = delete;
  TDarkMindME& operator=(const TDarkMindME&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  uint8_t Step = 1;

  void Run();
};
