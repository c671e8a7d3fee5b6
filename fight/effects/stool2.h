#pragma once
// TStool2 (effect 233): a stool drops from above the target and squashes it flat; the target then
// grows back to its height.
#include <cstdint>

#include "fight/base_skill.h"

class TStool2 {
 public:
  TStool2(int32_t caster, int32_t target);
  ~TStool2();
  TStool2(const TStool2&) = delete;
  TStool2& operator=(const TStool2&) = delete;

  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 1}, {Target, 1}};
  TEffectWait Wait;
  uint8_t Step = 1;
  // The regrowth's stamp.
  TEffectWait GrowWait;

  void Run();
  // Once the target has grown back.
  bool IsFinished() const;
};
