#pragma once
// TFreezePunch (effect 62): the caster runs up and punches the target, which freezes under
// the blow.
#include <cstdint>

#include "fight/base_skill.h"

class TFreezePunch : public TPlainEffect {
 public:
  TFreezePunch(int32_t caster, int32_t target) : TPlainEffect(caster, target) {}
  ~TFreezePunch();

  TSavedFighters Saved{{Target, 1}, {Caster, 1}};

  void Run();
};
