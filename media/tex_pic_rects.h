#pragma once
// Tdq_TexPicRects: the texture-tile layout laid over a rectangle of a
// surface. So far it only keeps the rectangle it was made for; the tiles
// themselves are not cut yet, so a layout holds no tiles.
#include "platform/types.h"

class Tdq_TexPicRects {
 public:
  explicit Tdq_TexPicRects(const TRect& bounds) : Bounds(bounds) {}
  Tdq_TexPicRects(const Tdq_TexPicRects&) = delete;
  Tdq_TexPicRects& operator=(const Tdq_TexPicRects&) = delete;
  virtual ~Tdq_TexPicRects() = default;

  TRect Bounds;
};
