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

namespace {

// Runs closer than this many key pixels join a keyed span when the span
// pays: it holds kSpanRuns runs or more, averages at most kSpanPerRun pixels
// a run and is at least kSpanMin pixels long (so that each path draws it a
// whole register at a time). Starting a run costs about as much as testing
// and blending a few registers of pixels, and a copy of a long run is
// cheaper than the test of its pixels; where spans and plain runs alternate
// from row to row, the walk's guess of which comes next is often wrong, so
// rows of two or three long runs (a figure with a hole) stay plain.
constexpr int32_t kSpanGap = 8;
constexpr int32_t kSpanRuns = 3;
constexpr int32_t kSpanPerRun = 16;
constexpr int32_t kSpanMin = 16;

// Writes the records of one row into runs from word at on; false when the
// capacity is too small.
class RowWriter {
 public:
  RowWriter(uint16_t* runs, uint64_t capacity, uint64_t& at, uint16_t key, const uint8_t* row,
            int32_t y)
      : runs_(runs), capacity_(capacity), at_(at), key_(key), row_(row), y_(y) {}

  // The plain runs of the opaque pixels of [from, to).
  bool Plain(int32_t from, int32_t to) {
    for (int32_t x = from;;) {
      while (x < to && PixelOf(row_, x) == key_) ++x;
      if (x == to) return true;
      const int32_t start = x;
      while (x < to && PixelOf(row_, x) != key_ && uint32_t(x - start) < kRunsMaxLength) ++x;
      if (!Put(start, x - start, false)) return false;
    }
  }

  // [from, to) as one keyed span, its key pixels included.
  bool Keyed(int32_t from, int32_t to) { return Put(from, to - from, true); }

 private:
  bool Put(int32_t start, int32_t length, bool keyed) {
    const uint64_t head = keyed ? 4 : 3;
    if (at_ + head + uint64_t(length) > capacity_) return false;
    runs_[at_] = static_cast<uint16_t>(y_);
    runs_[at_ + 1] = static_cast<uint16_t>(start);
    runs_[at_ + 2] =
        static_cast<uint16_t>(keyed ? uint32_t(length) | kKeyedSpan : uint32_t(length));
    if (keyed) runs_[at_ + 3] = key_;
    std::memcpy(runs_ + at_ + head, row_ + 2 * static_cast<ptrdiff_t>(start),
                2 * static_cast<size_t>(length));
    at_ += head + uint64_t(length);
    return true;
  }

  uint16_t* runs_;
  uint64_t capacity_;
  uint64_t& at_;
  uint16_t key_;
  const uint8_t* row_;
  int32_t y_;
};

}  // namespace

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
    RowWriter out(runs, capacity, at, key, row, y);
    // A chain of runs each at most kSpanGap key pixels after the last:
    // [chainStart, chainEnd), holding `joined` runs.
    int32_t chainStart = 0, chainEnd = 0, joined = 0;
    const auto flush = [&] {
      if (joined == 0) return true;
      const int32_t span = chainEnd - chainStart;
      return joined >= kSpanRuns && span >= kSpanMin && span <= kSpanPerRun * joined
                 ? out.Keyed(chainStart, chainEnd)
                 : out.Plain(chainStart, chainEnd);
    };
    for (int32_t x = 0;;) {
      while (x < width && PixelOf(row, x) == key) ++x;
      if (x == width) break;
      const int32_t start = x;
      while (x < width && PixelOf(row, x) != key) ++x;
      if (joined > 0 && start - chainEnd <= kSpanGap &&
          uint32_t(x - chainStart) <= kRunsMaxLength) {
        chainEnd = x;
        ++joined;
        continue;
      }
      if (!flush()) return -1;
      chainStart = start;
      chainEnd = x;
      joined = 1;
    }
    if (!flush()) return -1;
  }
  return static_cast<int32_t>(at);
}

}  // namespace spriteblit
