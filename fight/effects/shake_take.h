#pragma once
// TShakeTake (status 137 of TSeal): the arrows stuck in a fighter that holds it in the hurt pose.
#include <cstdint>

class TShakeTake {
 public:
  explicit TShakeTake(int32_t owner) : Owner(owner) {}
  ~TShakeTake();
  TShakeTake(const TShakeTake&) = delete;
  TShakeTake& operator=(const TShakeTake&) = delete;

  int32_t Owner = 0;
  uint8_t Step = 1;

  void Run();
};
