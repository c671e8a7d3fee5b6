#pragma once
// TThrough (effect 88): the sun-piercing leap; the caster flies at the target and knocks it into
// the air.
#include <cstdint>

#include "fight/base_skill.h"

class TThrough : public TOneSkill {
 public:
  TThrough(int32_t caster, int32_t target);
  ~TThrough() override;

  void Run() override;
};
