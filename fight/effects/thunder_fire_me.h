#pragma once
// TThunderFireMe (status 96 of TFaint): the thunder fire keeps burning on its fighter.
#include <cstdint>

class TThunderFireMe {
 public:
  explicit TThunderFireMe(int32_t owner) : Owner(owner) {}
  ~TThunderFireMe();
  TThunderFireMe(const TThunderFireMe&) = delete;
  TThunderFireMe& operator=(const TThunderFireMe&) = delete;

  int32_t Owner = 0;
  uint8_t Step = 1;

  void Run();
};

// The burn the thunder fire and the fire sickle leave on a fighter of a place: its two pictures
// and the faint look at step 1 (then 2), and their end, which does not move the fighter.
void ShowThunderBurn(uint8_t& step, int32_t owner);
void EndThunderBurn(int32_t owner);
