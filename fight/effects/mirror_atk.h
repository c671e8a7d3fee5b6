#pragma once
// TMirrorAtk (effect 31): a mirror turns a hit back on the fighter it guards.
#include <cstdint>

#include "fight/base_skill.h"

class TMirrorAtk {
 public:
  explicit TMirrorAtk(int32_t fighter);
  ~TMirrorAtk();
  TMirrorAtk(const TMirrorAtk&) = delete;
  TMirrorAtk& operator=(const TMirrorAtk&) = delete;

  uint8_t Finished = 0;
  int32_t Fighter = 0;
  TSavedFighters Saved{{Fighter, 1}};
  TEffectWait Wait;
  uint8_t Step = 1;

  void Run();
};
