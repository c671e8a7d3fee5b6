#pragma once
// TIceWall (effect 48): the wall of ice raised before the target under the water cast.
#include <cstddef>
#include <cstdint>

#include "fight/base_skill.h"

class TFightHum;

class TIceWall : public TOneSkill {
 public:
  using TOneSkill::TOneSkill;

  // The slot the wall stands on: 1 before a target of side 1, 2 before one of side 2.
  size_t WallSlot = 1;

  void Run() override;
};
