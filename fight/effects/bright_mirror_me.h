#pragma once
// TBrightMirrorME (status 72 of TStrong): the bright mirror shining over its fighter.
#include <cstdint>

class TBrightMirrorME {
 public:
  explicit TBrightMirrorME(int32_t owner) : Owner(owner) {}
  ~TBrightMirrorME();
  TBrightMirrorME(const TBrightMirrorME&) = delete;
  TBrightMirrorME& operator=(const TBrightMirrorME&) = delete;

  int32_t Owner = 0;
  uint8_t Step = 1;

  void Run();
};
