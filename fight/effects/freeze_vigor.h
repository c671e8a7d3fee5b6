#pragma once
// TFreezeVigor (effect 70): the target is frozen in ice; the caster walks up and shatters it.
#include <cstdint>

#include "fight/base_skill.h"

class TFreezeVigor {
 public:
  TFreezeVigor(int32_t caster, int32_t target);
  ~TFreezeVigor();
  TFreezeVigor(const TFreezeVigor&) = delete;
  TFreezeVigor& operator=(const TFreezeVigor&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 1}, {Target, 1}};
  TEffectWait Wait;
  uint8_t Step = 1;

  void Run();
};
