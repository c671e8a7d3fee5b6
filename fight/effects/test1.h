#pragma once
// TTest1 (effect 256): a sample show of the rock giant's strike pictures with one blow's dust and
// cracks and the screen shake, striking nobody.
#include <cstdint>

#include "fight/base_skill.h"

class TTest1 {
 public:
  TTest1(int32_t caster, int32_t target);
  ~TTest1();
  TTest1(const TTest1&) = delete;
  TTest1& operator=(const TTest1&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 1}, {Target, 1}};
  uint8_t Step = 1;

  void Run();
};
