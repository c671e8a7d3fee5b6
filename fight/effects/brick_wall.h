#pragma once
// TBrickWall (effect 166): the brick wall whose five bricks appear, fall, slide onto the target's
// side and crash there one by one.
#include <array>
#include <cstdint>

#include "fight/base_skill.h"
#include "platform/types.h"

class TBrickWall : public TGroupSkill {
 public:
  TBrickWall(int32_t caster, int32_t target);

  // A brick's states: not shown yet, shown, falling, sliding, crashed.
  enum : uint8_t { Hidden, Shown, Falling, Sliding, Crashed };

  uint8_t RunStep = 1;
  uint8_t DustSlot = 0;
  std::array<uint8_t, 5> BrickStates{};
  int32_t BrickX = 0;
  int32_t BrickY = 0;

  void Run() override;

  // Where brick k (1..5) is shown.
  static TPoint BrickPoint(uint8_t k);

 private:
  void DropBrick(uint8_t n);
  void LandBricks();
  // The next of the three dust slots (2..4), in turn.
  size_t NextDustSlot();
  bool CrashBrick();
};
