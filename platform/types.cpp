/*
 * Treats rectangles as half-open, so two that merely share an edge do not overlap; the overlap is
 * built apart, so result may be a or b.
 */
#include "platform/types.h"

#include <algorithm>

bool IntersectRect(TRect& result, const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  if (r.Left >= r.Right || r.Top >= r.Bottom) {
    result = TRect{};
    return false;
  }
  result = r;
  return true;
}

bool PtInRect(const TRect& r, const TPoint& p) {
  return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom;
}
