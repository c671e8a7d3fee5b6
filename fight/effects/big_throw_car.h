#pragma once
// TBigThrowCar (effect 170): the siege stone hurled in an arc onto the target's column; it bursts
// twice and every fighter it reaches explodes.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TBigThrowCar : public TGroupSkill {
 public:
  TBigThrowCar(int32_t caster, int32_t target);
  ~TBigThrowCar() override;

  double FlightSpeed = 0;
  // The explosion and the flash on each listed fighter.
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> Explosions;
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> Flashes;

  void Run() override;
  void DrawOver() override;
};
