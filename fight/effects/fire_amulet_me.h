#pragma once
// TFireAmuletME (status 105 of TVary): the fire amulet's flames round its fighter, seen by its own
// side only.
#include <cstdint>

class TFireAmuletME {
 public:
  explicit TFireAmuletME(int32_t owner) : Owner(owner) {}
  ~TFireAmuletME();
  TFireAmuletME(const TFireAmuletME&) = delete;
  TFireAmuletME& operator=(const TFireAmuletME&) = delete;

  int32_t Owner = 0;
  uint8_t Step = 1;

  void Run();
};
