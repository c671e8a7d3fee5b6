#pragma once
// TTransferAttack (effect 130): the wind cast, then the turned attack's glow played on the target.
#include <cstdint>

#include "fight/base_skill.h"

class TTransferAttack : public TPlainEffect {
 public:
  TTransferAttack(int32_t caster, int32_t target);
  ~TTransferAttack();

  TSavedFighters Saved{{Caster, 1}, {Target, 1}};

  void Run();
};
