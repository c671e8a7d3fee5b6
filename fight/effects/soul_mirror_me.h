#pragma once
// TSoulMirrorME (status 45 of TVary): the soul mirror standing before its fighter, seen by its own
// side only.
#include <cstdint>

class TSoulMirrorME {
 public:
  explicit TSoulMirrorME(int32_t owner) : Owner(owner) {}
  ~TSoulMirrorME();
  TSoulMirrorME(const TSoulMirrorME&) = delete;
  TSoulMirrorME& operator=(const TSoulMirrorME&) = delete;

  int32_t Owner = 0;
  uint8_t Step = 1;

  void Run();
};
