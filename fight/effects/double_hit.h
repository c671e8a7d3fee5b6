#pragma once
// TDoubleHit: effect 111, three strikes on one target from close by; a base of later effects.
#include <cstdint>

#include "fight/base_skill.h"

class TDoubleHit : public TOneSkill {
 public:
  TDoubleHit(int32_t caster, int32_t target);

  uint8_t StrikeCounter = 0;
  uint8_t StrikeShown = 0;

  void Run() override;
};
