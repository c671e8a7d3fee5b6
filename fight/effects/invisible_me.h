#pragma once
// TInvisibleME (status 134 of TVary): the unseen fighter: drawn see-through, three lights circling
// its cell.
#include <cstdint>

class TInvisibleME {
 public:
  explicit TInvisibleME(int32_t owner) : Owner(owner) {}
  ~TInvisibleME();
  TInvisibleME(const TInvisibleME&) = delete;
  TInvisibleME& operator=(const TInvisibleME&) = delete;

  int32_t Owner = 0;
  uint8_t Step = 1;

  void Run();
};
