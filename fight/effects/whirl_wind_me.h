#pragma once
// TWhirlWindMe (status 108 of TSeal): a small whirlwind bobs on the fighter's cell and the
// fighter rides up and down on it while the status lasts.
#include <cstdint>

class TWhirlWindMe {
 public:
  explicit TWhirlWindMe(int32_t owner) : Owner(uint32_t(owner)) {}
  ~TWhirlWindMe();
  TWhirlWindMe(const TWhirlWindMe&) = delete;
  TWhirlWindMe& operator=(const TWhirlWindMe&) = delete;

  uint32_t Owner = 0;
  uint8_t Step = 1;
  int32_t BaseY = 0;
  TEffectWait BobWait;
  uint8_t Rising = 0;
  // 1 once the whirlwind carries its fighter.
  uint8_t Carried = 0;

  void Run();
  void Begin();
};
