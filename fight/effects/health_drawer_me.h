#pragma once
// THealthDrawerMe (status 126 of TFaint): the drawer's roots stay round its fighter's cell, under
// it for one of the lower side.
#include <cstdint>

#include "fight/fighter_state.h"

class THealthDrawerMe {
 public:
  explicit THealthDrawerMe(int32_t owner) : Owner(owner) {}
  ~THealthDrawerMe();
  THealthDrawerMe(const THealthDrawerMe&) = delete;
  THealthDrawerMe& operator=(const THealthDrawerMe&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  uint8_t Step = 1;

  void Run();
};
