#pragma once
// TFireDragonSnap (effect 102): the caster becomes a fiery dragon, charges into the target and
// tosses it into the air.
#include <cstdint>

#include "fight/base_skill.h"

class TFireDragonSnap {
 public:
  TFireDragonSnap(int32_t caster, int32_t target);
  ~TFireDragonSnap();
  TFireDragonSnap(const TFireDragonSnap&) = delete;
  TFireDragonSnap& operator=(const TFireDragonSnap&) = delete;

  uint8_t Finished = 0;
  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 2}, {Target, 1}};
  TEffectWait Wait;
  uint8_t Step = 1;

  void Run();
};
