#pragma once
// TClumpAtk (effect 30): the clump that holds a fighter strikes it with its own light.
#include <cstdint>

#include "fight/base_skill.h"

class TClumpAtk : public TPlainEffect {
 public:
  explicit TClumpAtk(int32_t fighter);
  ~TClumpAtk();

  TSavedFighters Saved{{Caster, 1}};

  void Run();
};
