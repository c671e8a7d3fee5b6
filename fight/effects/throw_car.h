#pragma once
// TThrowCar (effect 156): the stone thrower car that hurls a stone on an arc at each of the
// fighters beside its target.
#include <cstdint>

#include "fight/base_skill.h"

class TThrowCar : public TGroupSkill {
 public:
  TThrowCar(int32_t caster, int32_t target);

  uint8_t Hits = 0;
  // One bit per target whose stone has come down.
  uint8_t Landed = 0;

  void Run() override;
};
