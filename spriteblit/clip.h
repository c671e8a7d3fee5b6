#pragma once
// Clipping and addressing shared by the fast blits.
#include <cstddef>
#include <cstdint>

#include "spriteblit/spriteblit.h"

namespace spriteblit {

// The part of a blit that is drawn: a width x height block whose top-left
// pixel is (srcX, srcY) in the source and (dstX, dstY) in the destination.
struct DrawnBlock {
  int32_t srcX = 0;
  int32_t srcY = 0;
  int32_t dstX = 0;
  int32_t dstY = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// The helpers defined here have internal linkage: each object gets its own
// copy, built with its own instruction set. A shared inline copy from the
// AVX2 or AVX-512 object could otherwise be the one the linker keeps for the
// other paths too (a build test lists those objects' weak symbols).
namespace {

// Rectangles in 64 bits, so that placing a rectangle near the ends of the
// 32-bit range cannot wrap around into the destination.
struct Rect64 {
  int64_t left, top, right, bottom;
  bool Empty() const { return right <= left || bottom <= top; }
};

// Local helpers rather than std::max and std::min, for the reason above.
inline int64_t Larger64(int64_t a, int64_t b) {
  return a > b ? a : b;
}

inline int64_t Smaller64(int64_t a, int64_t b) {
  return a < b ? a : b;
}

// The platform's rectangle intersection: nothing when either side is empty or
// they do not overlap.
inline bool Intersect(const Rect64& a, const Rect64& b, Rect64& out) {
  if (a.Empty() || b.Empty()) return false;
  out = {Larger64(a.left, b.left), Larger64(a.top, b.top), Smaller64(a.right, b.right),
         Smaller64(a.bottom, b.bottom)};
  return !out.Empty();
}

// srcRect placed with its top-left pixel at (dstX, dstY), cut to the
// destination [0, dstW) x [0, dstH): destination columns max(dstX, 0) up to
// min(dstX + width, dstW), and so for rows. False when nothing is left (an
// empty destination leaves nothing either, as then min(..., dstW) <= 0).
// Inline and without a general rectangle intersection, because the clip is
// most of the cost of a small blit.
inline bool ClipToDestination(int32_t dstW, int32_t dstH, int32_t dstX, int32_t dstY,
                              const fv_Rect& srcRect, DrawnBlock& out) {
  const int64_t w = int64_t{srcRect.right} - srcRect.left;
  const int64_t h = int64_t{srcRect.bottom} - srcRect.top;
  if (w <= 0 || h <= 0) return false;
  const int64_t x0 = Larger64(dstX, 0), x1 = Smaller64(dstX + w, dstW);
  const int64_t y0 = Larger64(dstY, 0), y1 = Smaller64(dstY + h, dstH);
  if (x1 <= x0 || y1 <= y0) return false;
  out.srcX = static_cast<int32_t>(srcRect.left + x0 - dstX);
  out.srcY = static_cast<int32_t>(srcRect.top + y0 - dstY);
  out.dstX = static_cast<int32_t>(x0);
  out.dstY = static_cast<int32_t>(y0);
  out.width = static_cast<int32_t>(x1 - x0);
  out.height = static_cast<int32_t>(y1 - y0);
  return true;
}

// The w x h fill rectangle at (x, y) cut to the destination; the block's
// source fields are unused. False when nothing is left.
inline bool ClipFill(int32_t dstW, int32_t dstH, int32_t x, int32_t y, int32_t w, int32_t h,
                     DrawnBlock& out) {
  const Rect64 fill{0, 0, w, h};
  const Rect64 onDestination{-int64_t{x}, -int64_t{y}, int64_t{dstW} - x, int64_t{dstH} - y};
  Rect64 r;
  if (!Intersect(fill, onDestination, r)) return false;
  out.dstX = static_cast<int32_t>(x + r.left);
  out.dstY = static_cast<int32_t>(y + r.top);
  out.width = static_cast<int32_t>(r.right - r.left);
  out.height = static_cast<int32_t>(r.bottom - r.top);
  return true;
}

// Byte address of pixel (x, y) in a buffer; pitches may be any byte count.
inline uint8_t* PixelAt(uint16_t* base, int32_t pitch, int32_t x, int32_t y) {
  return reinterpret_cast<uint8_t*>(base) + static_cast<ptrdiff_t>(y) * pitch +
         static_cast<ptrdiff_t>(x) * 2;
}

inline const uint8_t* PixelAt(const uint16_t* base, int32_t pitch, int32_t x, int32_t y) {
  return reinterpret_cast<const uint8_t*>(base) + static_cast<ptrdiff_t>(y) * pitch +
         static_cast<ptrdiff_t>(x) * 2;
}

}  // namespace

}  // namespace spriteblit
