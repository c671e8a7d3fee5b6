#pragma once
// The win and lose conditions (TLv_WinLoseCondition, global Lv_WinLoseCondition).
#include <cstdint>

// Not built yet: the win and lose conditions of a fight; showing them is only counted.
class TLv_WinLoseCondition {
 public:
  int32_t ShowCount = 0;
  void ShowConditions() { ++ShowCount; }
};

extern TLv_WinLoseCondition* Lv_WinLoseCondition;
