#pragma once
// TuseItem (effect 10): the use of an item in a fight; the caster glows and the target shows a
// recovery sparkle, or a looping light above a siege machine.
#include <cstdint>

#include "fight/base_skill.h"

class TuseItem {
 public:
  TuseItem(int32_t caster, int32_t target);
  ~TuseItem();
  TuseItem(const TuseItem&) = delete;
  TuseItem& operator=(const TuseItem&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 1}, {Target, 1}};
  TEffectWait Wait;
  uint8_t Step = 1;

  void Run();
};
