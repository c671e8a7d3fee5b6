#pragma once
// TFireAmulet (effect 105): the fire cast on the caster, then the amulet's four flames on the
// target.
#include <cstdint>

#include "fight/base_skill.h"

class TFireAmulet : public TPlainEffect {
 public:
  TFireAmulet(int32_t caster, int32_t target);
  ~TFireAmulet();

  TSavedFighters Saved{{Caster, 1}, {Target, 1}};

  void Run();
};
