#pragma once
// TProtect (effect 149): the protect stance's result is handed to the fight at once.
#include <cstdint>

#include "fight/fighter_state.h"

class TProtect {
 public:
  explicit TProtect(int32_t fighter);
  ~TProtect();
  TProtect(const TProtect&) = delete;
  TProtect& operator=(const TProtect&) = delete;

  uint8_t Finished = 0;
  int32_t Fighter = 0;
  TFighterState State{};
  uint8_t Step = 0;

  void Run() {}
};
