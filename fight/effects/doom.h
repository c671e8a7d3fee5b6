#pragma once
// TDoom (effect 25): the sky falls on the whole side of the target.
#include <cstdint>

#include "fight/base_skill.h"

class TDoom : public TGroupSkill {
 public:
  TDoom(int32_t caster, int32_t target);
  ~TDoom() override;

  void Run() override;
};
