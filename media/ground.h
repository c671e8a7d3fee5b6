#pragma once
// TGround: the login background (global Ground), one of six pictures picked
// at random; the background index (mod 6) selects the one drawn.
#include <cstdint>

class TGround {
 public:
  TGround();
  TGround(const TGround&) = delete;
  TGround& operator=(const TGround&) = delete;

  int32_t Index = 0;
  // Onto the back surface; without the pictures nothing is drawn.
  void Draw() {}
};

extern TGround* Ground;
