#pragma once
// T3_4 (effect 103): three fire balls circle among the fighters on their way to the target, then
// three fire bursts break out on it.
#include <cstdint>

#include "fight/base_skill.h"

class T3_4 {
 public:
  T3_4(int32_t caster, int32_t target);
  ~T3_4();
  T3_4(const T3_4&) = delete;
  T3_4& operator=(const T3_4&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 2}, {Target, 1}};
  TEffectWait Wait;
  uint8_t Step = 1;

  void Run();
};
