#include "spriteblit/clip.h"

#include <algorithm>

namespace spriteblit {

namespace {

// Rectangles in 64 bits, so that placing a rectangle near the ends of the
// 32-bit range cannot wrap around into the destination.
struct Rect64 {
  int64_t left, top, right, bottom;
  bool Empty() const { return right <= left || bottom <= top; }
};

// The platform's rectangle intersection: nothing when either side is empty or
// they do not overlap.
bool Intersect(const Rect64& a, const Rect64& b, Rect64& out) {
  if (a.Empty() || b.Empty()) return false;
  out = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  return !out.Empty();
}

}  // namespace

bool ClipToDestination(int32_t dstW, int32_t dstH, int32_t dstX, int32_t dstY,
                       const fv_Rect& srcRect, DrawnBlock& out) {
  const Rect64 src{srcRect.left, srcRect.top, srcRect.right, srcRect.bottom};
  const int64_t left = int64_t{srcRect.left} - dstX;
  const int64_t top = int64_t{srcRect.top} - dstY;
  const Rect64 onDestination{left, top, left + dstW, top + dstH};
  Rect64 r;
  if (!Intersect(src, onDestination, r)) return false;
  out.srcX = static_cast<int32_t>(r.left);
  out.srcY = static_cast<int32_t>(r.top);
  out.dstX = static_cast<int32_t>(dstX + r.left - srcRect.left);
  out.dstY = static_cast<int32_t>(dstY + r.top - srcRect.top);
  out.width = static_cast<int32_t>(r.right - r.left);
  out.height = static_cast<int32_t>(r.bottom - r.top);
  return true;
}

bool ClipFill(int32_t dstW, int32_t dstH, int32_t x, int32_t y, int32_t w, int32_t h,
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

}  // namespace spriteblit
