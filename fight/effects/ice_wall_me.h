#pragma once
// TIceWallMe (status 48 of TVary): the wall of ice that stands before a guarded fighter.
#include <cstdint>

// The wall stands on the holder's slot 1 before a fighter of side 1, on slot 2 before one of
// side 2.
class TIceWallMe {
 public:
  explicit TIceWallMe(int32_t owner);
  ~TIceWallMe();
  TIceWallMe(const TIceWallMe&) = delete;
  TIceWallMe& operator=(const TIceWallMe&) = delete;

  int32_t Owner = 0;
  uint8_t Step = 1;

  void Run();
};
