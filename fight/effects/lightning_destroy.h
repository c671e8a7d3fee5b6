#pragma once
// TLightningDestroy (effect 122): the caster turns into a ball of lightning, hurls the target
// up and crashes into it as it falls.
#include <cstdint>

#include "fight/base_skill.h"

class TLightningDestroy : public TPlainEffect {
 public:
  TLightningDestroy(int32_t caster, int32_t target) : TPlainEffect(caster, target) {}
  ~TLightningDestroy();

  TSavedFighters Saved{{Target, 1}, {Caster, 3}};

  void Run();
};
