#pragma once
// TWindFasterMe (status 129 of TStrong): the wind that keeps whirling round a sped-up fighter.
#include <cstdint>

class TWindFasterMe {
 public:
  explicit TWindFasterMe(int32_t owner) : Owner(owner) {}
  ~TWindFasterMe();
  TWindFasterMe(const TWindFasterMe&) = delete;
  TWindFasterMe& operator=(const TWindFasterMe&) = delete;

  int32_t Owner = 0;
  uint8_t Step = 1;

  void Run();
};
