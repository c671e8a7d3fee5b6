#pragma once
// TSunlightSword (effect 101): four light swords circle the caster, it leaps off the top of the
// screen and drops onto the target; three sword strikes follow with flying blades.
#include <cstdint>

#include "fight/base_skill.h"

class TSunlightSword {
 public:
  TSunlightSword(int32_t caster, int32_t target);
  ~TSunlightSword();
  TSunlightSword(const TSunlightSword&) = delete;
  TSunlightSword& operator=(const TSunlightSword&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 3}, {Target, 1}};
  TEffectWait Wait;
  uint8_t Step = 1;

  void Run();
};
