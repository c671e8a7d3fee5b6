#pragma once
// TStool1Me (status 232 of TFaint): the fighter the stool struck is drawn tinted yellow.
#include <cstdint>

class TStool1Me {
 public:
  explicit TStool1Me(int32_t owner) : Owner(owner) {}
  ~TStool1Me();
  TStool1Me(const TStool1Me&) = delete;
  TStool1Me& operator=(const TStool1Me&) = delete;

  int32_t Owner = 0;
  uint8_t Step = 1;

  void Run();
};
