#include "world/map/ground_page.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {
// Whether the rectangles (each inside the frame) cover every pixel of a
// frame of width x height: every band between two of their top or bottom
// edges is covered from 0 to width by those that span it.
bool GroundPageCoversFrame(const std::vector<TRect>& rects, int32_t width, int32_t height) {
  std::vector<int32_t> edges{0, height};
  for (const TRect& r : rects) {
    edges.push_back(r.Top);
    edges.push_back(r.Bottom);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::vector<std::pair<int32_t, int32_t>> spans;
  for (size_t i = 0; i + 1 < edges.size(); ++i) {
    const int32_t top = edges[i], bottom = edges[i + 1];
    if (top < 0 || bottom > height) continue;
    spans.clear();
    for (const TRect& r : rects)
      if (r.Top <= top && r.Bottom >= bottom) spans.emplace_back(r.Left, r.Right);
    std::sort(spans.begin(), spans.end());
    int32_t reached = 0;
    for (const auto& [left, right] : spans) {
      if (left > reached) break;
      reached = std::max(reached, right);
    }
    if (reached < width) return false;
  }
  return true;
}

// The rectangles' pixels from one frame of the given width to another.
void GroundPageCopyRects(uint16_t* to, const uint16_t* from, int32_t width,
                         const std::vector<TRect>& rects) {
  for (const TRect& r : rects)
    for (int32_t y = r.Top; y < r.Bottom; ++y) {
      const size_t at = size_t(y) * size_t(width) + size_t(r.Left);
      std::memcpy(to + at, from + at, size_t(r.Width()) * sizeof(uint16_t));
    }
}
}  // namespace

void TGroundPage::CopyTo(uint16_t* frame) const {
  if (!kept_ || !frame) return;
  if (whole_)
    std::memcpy(frame, pixels_.data(), pixels_.size() * sizeof(uint16_t));
  else
    GroundPageCopyRects(frame, pixels_.data(), key_.Width, covered_);
}

void TGroundPage::Drawn(const TGroundKey& key, const uint16_t* frame,
                        const std::vector<TRect>& covered) {
  const bool standing = seen_ && key == key_;
  key_ = key;
  seen_ = true;
  kept_ = false;
  if (!standing || !frame || key.Width <= 0 || key.Height <= 0) return;
  covered_.clear();
  for (const TRect& r : covered)
    if (r.Left < r.Right && r.Top < r.Bottom) covered_.push_back(r);
  whole_ = GroundPageCoversFrame(covered_, key.Width, key.Height);
  pixels_.resize(size_t(key.Width) * size_t(key.Height));
  if (whole_)
    std::memcpy(pixels_.data(), frame, pixels_.size() * sizeof(uint16_t));
  else
    GroundPageCopyRects(pixels_.data(), frame, key.Width, covered_);
  kept_ = true;
}

void TGroundPage::Forget() {
  kept_ = false;
  seen_ = false;
}
