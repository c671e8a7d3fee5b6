#pragma once
// TShaowRepeated (effect 133): the caster dashes back and forth through the target three times.
#include <cstdint>

#include "fight/base_skill.h"

class TShaowRepeated {
 public:
  TShaowRepeated(int32_t caster, int32_t target);
  ~TShaowRepeated();
  TShaowRepeated(const TShaowRepeated&) = delete;
  TShaowRepeated& operator=(const TShaowRepeated&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 3}, {Target, 1}};
  TEffectWait Wait;
  uint8_t Step = 1;

  void Run();
};
