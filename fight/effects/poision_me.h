#pragma once
// TPoisionMe (status 144 of TFaint): a poisoned fighter, drawn tinted green.
#include <cstdint>

class TPoisionMe {
 public:
  explicit TPoisionMe(int32_t owner) : Owner(owner) {}
  ~TPoisionMe();
  TPoisionMe(const TPoisionMe&) = delete;
  TPoisionMe& operator=(const TPoisionMe&) = delete;

  int32_t Owner = 0;
  uint8_t Step = 1;

  void Run();
};
