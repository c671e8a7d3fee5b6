#pragma once
// TStool1 (effect 232): the caster jumps to its cast point, raises a spell and throws a stool on an
// arc onto the target.
#include <cstdint>

#include "fight/base_skill.h"

class TStool1 {
 public:
  TStool1(int32_t caster, int32_t target);
  ~TStool1();
  TStool1(const TStool1&) = delete;
  TStool1& operator=(const TStool1&) = delete;

  int32_t Caster = 0;
  int32_t Target = 0;
  TSavedFighters Saved{{Caster, 1}, {Target, 1}};
  TEffectWait Wait;
  uint8_t Step = 1;

  void Run();
  // Once the stool's dust has shown its last frame.
  bool IsFinished() const;
};
