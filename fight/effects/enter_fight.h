#pragma once
// TEnterFight (effect 5): a fighter that joins the field comes onto its cell from behind.
#include <cstdint>

#include "fight/base_skill.h"

class TEnterFight {
 public:
  explicit TEnterFight(int32_t fighter);
  TEnterFight(const TEnterFight&) = delete;
  TEnterFight& operator=(const TEnterFight&) = delete;

  uint8_t Finished = 0;
  int32_t Fighter = 0;
  TSavedFighters Saved{{Fighter, 1}};
  // 3 once the fighter stands on its cell.
  uint8_t Step = 1;

  void Run();
  bool IsFinished() const { return Step == 3; }
};
