#include "spriteblit/sprite_runs.h"

#include <cstddef>
#include <cstring>
#include <limits>

namespace spriteblit {

namespace {

// The most a row of w pixels can need: with R runs of P opaque pixels in
// all, a row takes 3R + P words, and R - 1 key pixels at least lie between
// the runs (P + R - 1 <= w), so 3R + P <= w + 1 + 2R, with R at most
// (w + 1) / 2 (alternating pixels).
uint64_t RowMaxWords(int64_t w) {
  return static_cast<uint64_t>(w + 1 + 2 * ((w + 1) / 2));
}

uint16_t PixelOf(const uint8_t* row, int32_t x) {
  uint16_t v;
  std::memcpy(&v, row + 2 * static_cast<ptrdiff_t>(x), 2);
  return v;
}

}  // namespace

uint32_t RunsMaxWords(int32_t width, int32_t height) {
  if (width <= 0 || height <= 0 || width > kRunsMaxSide || height > kRunsMaxSide) return 0;
  const uint64_t need = RowMaxWords(width) * static_cast<uint64_t>(height);
  return need > std::numeric_limits<uint32_t>::max() ? 0 : static_cast<uint32_t>(need);
}

int32_t RunsEncode(const Config& cfg, const uint16_t* src, int32_t srcPitch, int32_t width,
                   int32_t height, uint16_t* runs, uint32_t runsCapacity, uint32_t* rowOffsets) {
  if (src == nullptr || runs == nullptr || rowOffsets == nullptr ||
      RunsMaxWords(width, height) == 0)
    return -1;
  // The count is returned as a signed 32-bit number.
  const uint64_t capacity = runsCapacity < uint64_t{std::numeric_limits<int32_t>::max()}
                                ? runsCapacity
                                : std::numeric_limits<int32_t>::max();
  const uint16_t key = cfg.ColorKey16;
  uint64_t at = 0;
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* row =
        reinterpret_cast<const uint8_t*>(src) + static_cast<ptrdiff_t>(y) * srcPitch;
    rowOffsets[y] = static_cast<uint32_t>(at);
    for (int32_t x = 0;;) {
      while (x < width && PixelOf(row, x) == key) ++x;
      if (x == width) break;
      const int32_t start = x;
      while (x < width && PixelOf(row, x) != key) ++x;
      const uint64_t length = static_cast<uint64_t>(x - start);
      if (at + 3 + length > capacity) return -1;
      runs[at] = static_cast<uint16_t>(y);
      runs[at + 1] = static_cast<uint16_t>(start);
      runs[at + 2] = static_cast<uint16_t>(length);
      std::memcpy(runs + at + 3, row + 2 * static_cast<ptrdiff_t>(start), 2 * length);
      at += 3 + length;
    }
  }
  return static_cast<int32_t>(at);
}

}  // namespace spriteblit
