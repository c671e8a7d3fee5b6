#pragma once
// TExitFight (effect 6): a fighter that flees or is taken out walks off backwards and leaves the
// field; for the own place the client leaves the fight.
#include <cstdint>

#include "fight/fighter_state.h"

class TExitFight {
 public:
  explicit TExitFight(int32_t fighter);
  ~TExitFight();
  TExitFight(const TExitFight&) = delete;
  TExitFight& operator=(const TExitFight&) = delete;

  uint8_t Finished = 0;
  int32_t Fighter = 0;
  TFighterState State{};
  // 3 once the fighter has walked off.
  uint8_t Step = 1;

  void Run();
  bool IsFinished() const { return Step == 3; }
};
