#pragma once
// TBoundaryMe (status 16 of TVary): the boundary that shields a fighter; the base of the gold
// shield.
#include <cstdint>

// Look byte 101 while it lasts; the shield holds its last frame on the holder's slot 3. A
// subclass replaces the step and keeps the rest.
class TBoundaryMe {
 public:
  explicit TBoundaryMe(int32_t owner);
  virtual ~TBoundaryMe();
  TBoundaryMe(const TBoundaryMe&) = delete;
  TBoundaryMe& operator=(const TBoundaryMe&) = delete;

  int32_t Owner = 0;
  uint8_t Step = 1;

  virtual void Run();
};
