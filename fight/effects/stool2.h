#pragma once
// TStool2 (effect 233): a stool drops from above the target and squashes it flat; the target then
// grows back to its height.
#include <cstdint>

#include "fight/base_skill.h"

class TStool2 : public TPlainEffect {
 public:
  using TPlainEffect::TPlainEffect;
  ~TStool2();

  TSavedFighters Saved{{Caster, 1}, {Target, 1}};
  // The regrowth's stamp.
  TEffectWait GrowWait;

  void Run();
  // Once the target has grown back.
  bool IsFinished() const;
};
