#pragma once
// TProtectMe (status 149 of TSpec): the protect stance, a fighter standing guard in front of
// the fighter that commands it.
#include <cstdint>

#include "fight/fighter_state.h"

class TProtectMe {
 public:
  explicit TProtectMe(int32_t owner);
  ~TProtectMe();
  TProtectMe(const TProtectMe&) = delete;
  TProtectMe& operator=(const TProtectMe&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  // 1 once the fighter has stepped in front of its master; 0 without a master.
  uint8_t Step = 0;

  void Run();
};
