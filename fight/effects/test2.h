#pragma once
// TTest2 (effect 257): a sample show of one light over the caster for nine seconds, striking
// nobody; the animation parameter editor starts it to try a light.
#include <cstdint>

#include "fight/base_skill.h"

class TTest2 {
 public:
  TTest2(int32_t caster, int32_t target);
  ~TTest2();
  TTest2(const TTest2&) = delete;
  TTest2& operator=(const TTest2&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 1}, {Target, 1}};
  TEffectWait Wait;
  uint8_t Step = 1;

  void Run();
};
