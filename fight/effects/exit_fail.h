#pragma once
// TExitFail (effect 7): a fighter whose flight failed backs away from its cell and falls.
#include <cstdint>

#include "fight/base_skill.h"

class TExitFail : public TPlainEffect {
 public:
  explicit TExitFail(int32_t fighter);
  ~TExitFail();

  TSavedFighters Saved{{Caster, 1}};

  void Run();
};
