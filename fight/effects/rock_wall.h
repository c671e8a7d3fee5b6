#pragma once
// TRockWall (effect 165): the rock wall that rolls down the middle of the field over the
// target's side.
#include <cstdint>

#include "fight/base_skill.h"

class TRockWall : public TGroupSkill {
 public:
  TRockWall(int32_t caster, int32_t target);
  ~TRockWall() override;

  uint8_t RunStep = 1;

  void Run() override;

 private:
  void FullHeightAll();
};
