#pragma once
// TOy_SGBtn: a sprite of the chess-piece table (a hand piece or an action
// button), drawn and hit-tested by its window, not a registered widget.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/types.h"

class TOy_SGBtn {
 public:
  TOy_SGBtn();
  virtual ~TOy_SGBtn() = default;
  TOy_SGBtn(const TOy_SGBtn&) = delete;
  TOy_SGBtn& operator=(const TOy_SGBtn&) = delete;

  int32_t X = 0, Y = 0, W = 0, H = 0;
  int32_t Picture = -1;
  uint8_t Enabled = 1;
  uint8_t Frame = 1;  // the frame shown in fixed mode
  uint8_t Spare1 = 0, Spare2 = 0;
  TRect SourceRect{};  // frame 1 of the picture
  TRect PieceRect{};   // drawn instead of the frame when not empty
  TRect HitRect{};     // screen rectangle of the hover test
  TPoint HoverOffset{};
  uint8_t Value = 0;  // the piece code shown; 5 shows the back
  uint8_t Visible = 0;
  uint8_t Hovered = 0;
  uint8_t Pressed = 0;
  uint8_t Mode = 0;  // 0 fixed frame, 1 three-state strip, 2 lift
  std::function<void()> OnClick;
  std::function<void()> OnDraw;  // the sprite's own drawing unless replaced

  // Looks the picture up and places the sprite at (x, y), w x h, frame 1 at `source`.
  void Setup(const std::string& picture, int32_t x, int32_t y, int32_t w, int32_t h,
             const TRect& source);
  // Frame 1 at (x0, y0), the picture's size divided by `divisor`.
  void SetSource(int32_t divisor, int32_t x0, int32_t y0);
  // Moves the sprite; its hover rectangle follows.
  void Place(int32_t x, int32_t y, int32_t w, int32_t h);
  void Draw();
  void DrawOwn();
  // Strictly inside the rectangle, and the shown picture's pixel there is not the colour key (a
  // sprite without a picture has only its rectangle).
  bool HitTest(int32_t x, int32_t y) const;

 private:
  uint8_t ShownFrame() const;
  // The picture rectangle drawn now: the piece's cell, else the frame's place in the strip.
  TRect ShownSource() const;
};
