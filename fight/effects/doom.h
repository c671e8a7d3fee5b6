#pragma once
// TDoom (effect 25): the sky falls on the whole side of the target.
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/clock.h"

class TDoom : public TGroupSkill {
 public:
  TDoom(int32_t caster, int32_t target);
  ~TDoom() override;

  TDateTime Stamp = 0;
  int32_t Wait = 0;

  void Run() override;
};
