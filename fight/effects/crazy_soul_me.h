#pragma once
// TCrazySoulMe (status 179 of TStrong): the crazy soul's four sparks keep circling their fighter,
// leg after leg, until the status goes.
#include <cstdint>

#include "fight/fighter_state.h"

class TCrazySoulMe {
 public:
  explicit TCrazySoulMe(int32_t owner) : Owner(owner) {}
  ~TCrazySoulMe();
  TCrazySoulMe(const TCrazySoulMe&) = delete;
  TCrazySoulMe& operator=(const TCrazySoulMe&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  // 1 the marker, 2 the first leg of the diamond, 3..6 the next legs, each once the one before
  // has come round (at 6 the first leg again).
  uint8_t Step = 1;

  void Run();
};
