#pragma once
// TEarthSword (effect 40): the caster runs up and strikes; three bursts of earth break out at the
// target.
#include <cstdint>

#include "fight/base_skill.h"

class TEarthSword {
 public:
  TEarthSword(int32_t caster, int32_t target);
  ~TEarthSword();
  TEarthSword(const TEarthSword&) = delete;
  TEarthSword& operator=(const TEarthSword&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 1}, {Target, 1}};
  TEffectWait Wait;
  uint8_t Step = 1;

  void Run();
};
