#pragma once
// TFireSickleMe (status 212 of TFaint): the fire sickle's burn, the thunder fire's own pictures,
// keeps on its fighter.
#include <cstdint>

class TFireSickleMe {
 public:
  explicit TFireSickleMe(int32_t owner) : Owner(owner) {}
  ~TFireSickleMe();
  TFireSickleMe(const TFireSickleMe&) = delete;
  TFireSickleMe& operator=(const TFireSickleMe&) = delete;

  int32_t Owner = 0;
  uint8_t Step = 1;

  void Run();
};
