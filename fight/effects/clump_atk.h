#pragma once
// TClumpAtk (effect 30): the clump that holds a fighter strikes it with its own light.
#include <cstdint>

#include "fight/base_skill.h"

class TClumpAtk {
 public:
  explicit TClumpAtk(int32_t fighter);
  ~TClumpAtk();
  TClumpAtk(const TClumpAtk&) = delete;
  TClumpAtk& operator=(const TClumpAtk&) = delete;

  uint8_t Finished = 0;
  int32_t Fighter = 0;
  TSavedFighters Saved{{Fighter, 1}};
  TEffectWait Wait;
  uint8_t Step = 1;

  void Run();
};
