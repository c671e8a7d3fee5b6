#pragma once
// TBambooWall (effect 167): the bamboo wall whose shoots rise one after another and fly off onto
// the target's side.
#include <array>
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/types.h"

class TBambooWall : public TGroupSkill {
 public:
  TBambooWall(int32_t caster, int32_t target);

  uint8_t RunStep = 1;
  // Shoots 2..9 (index 0 and 1 unused): 0 ready to rise, 1 rising.
  std::array<uint8_t, 10> ShootStates{};

  void Run() override;

  // Where shoot k (2..9) rises.
  static TPoint ShootPoint(uint8_t k);

 private:
  void RaiseShoot(uint8_t n);
  void FlingShoots();
};
