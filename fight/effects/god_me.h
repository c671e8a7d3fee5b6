#pragma once
// TGodMe (status 13 of TVary): the blessing's coin over its fighter, shown on the fighter's TFaint
// holder with the faint look of a blessing.
#include <cstdint>

#include "fight/fighter_state.h"

class TGodMe {
 public:
  explicit TGodMe(int32_t owner) : Owner(owner) {}
  ~TGodMe();
  TGodMe(const TGodMe&) = delete;
  TGodMe& operator=(const TGodMe&) = delete;

  int32_t Owner = 0;
  TFighterState State{};
  uint8_t Step = 1;

  void Run();
};
