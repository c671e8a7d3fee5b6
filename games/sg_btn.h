#pragma once
// TOy_SGBtn: a sprite of the chess-piece table (a hand piece or an action
// button), drawn and hit-tested by its window, not a registered widget.
#include <cstdint>
#include <functional>

#include "platform/types.h"

// Not built yet: the sprite's picture, frames and drawing; it keeps its place, its marks and its
// click, and its hover test is its rectangle.
class TOy_SGBtn {
 public:
  int32_t X = 0, Y = 0, W = 0, H = 0;
  uint8_t Frame = 1;  // the frame shown in fixed mode
  TRect HitRect{};    // screen rectangle of the hover test
  uint8_t Value = 0;  // the piece code shown; 5 shows the back
  uint8_t Visible = 0;
  uint8_t Hovered = 0;
  uint8_t Pressed = 0;
  uint8_t Mode = 0;  // 0 fixed frame, 1 three-state strip, 2 lift
  std::function<void()> OnClick;

  void Place(int32_t x, int32_t y, int32_t w, int32_t h) {
    X = x;
    Y = y;
    W = w;
    H = h;
    HitRect = TRect{x, y, x + w, y + h};
  }
  // Strictly inside the rectangle.
  bool HitTest(int32_t x, int32_t y) const {
    return x > HitRect.Left && x < HitRect.Right && y > HitRect.Top && y < HitRect.Bottom;
  }
};
