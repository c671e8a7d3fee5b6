#pragma once
// TBoltCar (effect 155): the bolt car that shoots a bolt on an arc at each of up to three
// fighters around its target.
#include <array>
#include <cstdint>

#include "fight/base_skill.h"

class TBoltCar : public TPlainEffect {
 public:
  TBoltCar(int32_t caster, int32_t target);
  ~TBoltCar();

  TSavedFighters Saved{{Caster, 1}};
  uint8_t Hits = 0;
  std::array<uint8_t, 3> Targets{};
  uint8_t TargetCount = 0;
  // One bit per target whose bolt has come down.
  uint8_t Landed = 0;

  void Run();
  bool IsFinished() const { return Step == 5; }
};
