// The run-length sprites on arbitrary bytes: a small sprite's row offsets and
// words as the input gives them, drawn (copied, and added at a level the
// input chooses) by every path at a position the input chooses, each path's
// pixels equal to the reference's; and the input's words
// taken as a sprite's pixels, encoded into a capacity the input chooses and
// drawn back. Every buffer is allocated to its last byte, so a read or write
// past one is caught.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "spriteblit/blit_set.h"
#include "spriteblit/sprite_runs.h"

namespace {

using spriteblit::Path;

constexpr size_t kHeader = 8;

struct Input {
  const uint8_t* data;
  size_t size;
  uint8_t At(size_t i) const { return i < size ? data[i] : 0; }
};

// The destination, dstW x dstH pixels of a known pattern, drawn by `path`:
// copied, then added at `level`.
std::vector<uint16_t> Drawn(Path path, int32_t dstW, int32_t dstH, int32_t dstX, int32_t dstY,
                            int32_t width, int32_t height, const std::vector<uint16_t>& runs,
                            const std::vector<uint32_t>& offsets, uint32_t level) {
  std::vector<uint16_t> dst(static_cast<size_t>(dstW) * dstH);
  for (size_t i = 0; i < dst.size(); ++i) dst[i] = static_cast<uint16_t>(i * 7919);
  const spriteblit::BlitSet& set = spriteblit::BlitsFor(path);
  const uint32_t words = static_cast<uint32_t>(runs.size());
  set.Clipper_Runs_Blt({true, 0}, dstW, dstH, dst.data(), 2 * dstW, dstX, dstY, width, height,
                       runs.data(), words, offsets.data());
  std::vector<uint16_t> added(dst.size());
  for (size_t i = 0; i < added.size(); ++i) added[i] = static_cast<uint16_t>(i * 104729);
  set.Clipper_Runs_Add_Blt({level % 2 == 0, 0}, dstW, dstH, added.data(), 2 * dstW, dstX, dstY,
                           width, height, runs.data(), words, offsets.data(), level);
  dst.insert(dst.end(), added.begin(), added.end());
  return dst;
}

void DrawEveryPath(int32_t dstW, int32_t dstH, int32_t dstX, int32_t dstY, int32_t width,
                   int32_t height, const std::vector<uint16_t>& runs,
                   const std::vector<uint32_t>& offsets, uint32_t level) {
  const std::vector<uint16_t> expected =
      Drawn(Path::Scalar, dstW, dstH, dstX, dstY, width, height, runs, offsets, level);
  for (Path p : {Path::Sse2, Path::Avx2, Path::Avx512})
    if (spriteblit::Runs(p) &&
        Drawn(p, dstW, dstH, dstX, dstY, width, height, runs, offsets, level) != expected)
      __builtin_trap();
}

}  // namespace

// Header: width - 1 (6 bits), height - 1 (4 bits), the destination's width
// and height, its position (signed bytes), the key and the encoder's
// capacity share (whose low six bits are also the level of the addition,
// its lowest bit the format); then the row offsets, four bytes each; then the words.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Input in{data, size};
  const int32_t width = in.At(0) % 64 + 1, height = in.At(1) % 16 + 1;
  const int32_t dstW = in.At(2) % 80 + 1, dstH = in.At(3) % 20 + 1;
  const int32_t dstX = static_cast<int8_t>(in.At(4)), dstY = static_cast<int8_t>(in.At(5));
  const uint16_t key = in.At(6) % 2 ? 0 : 0x0842;
  const uint32_t level = in.At(7) % 64;
  std::vector<uint32_t> offsets(static_cast<size_t>(height));
  size_t at = kHeader;
  for (uint32_t& offset : offsets) {
    offset = uint32_t{in.At(at)} | uint32_t{in.At(at + 1)} << 8 | uint32_t{in.At(at + 2)} << 16 |
             uint32_t{in.At(at + 3)} << 24;
    at += 4;
  }
  std::vector<uint16_t> words(at < size ? (size - at) / 2 : 0);
  if (!words.empty()) std::memcpy(words.data(), data + at, 2 * words.size());
  DrawEveryPath(dstW, dstH, dstX, dstY, width, height, words, offsets, level);

  // The words as pixels of a sprite as wide as the header says and as tall
  // as they reach, encoded into at most the capacity it can need.
  const int32_t rows = static_cast<int32_t>(words.size() / static_cast<size_t>(width));
  if (rows == 0) return 0;
  const uint32_t most = spriteblit::RunsMaxWords(width, rows);
  const uint32_t capacity = static_cast<uint32_t>(uint64_t{most} * (in.At(7) + 1) / 256);
  std::vector<uint16_t> runs(capacity);
  std::vector<uint32_t> rowOffsets(static_cast<size_t>(rows));
  const int32_t written = spriteblit::RunsEncode({true, key}, words.data(), 2 * width, width, rows,
                                                 runs.data(), capacity, rowOffsets.data());
  if (written > static_cast<int32_t>(capacity) || (written < 0 && capacity == most))
    __builtin_trap();
  if (written < 0) return 0;
  runs.resize(static_cast<size_t>(written));
  runs.shrink_to_fit();
  // Drawn back, the encoding gives what the colour-key blit gives.
  std::vector<uint16_t> keyed(static_cast<size_t>(width) * rows, 0x1234), drawn = keyed;
  const fv_Rect whole{0, 0, width, rows};
  spriteblit::ReferenceBlits().Clipper_ColorKey_Blt(
      {true, key}, width, rows, keyed.data(), words.data(), 2 * width, 2 * width, 0, 0, &whole);
  spriteblit::BlitsFor(spriteblit::BestPath())
      .Clipper_Runs_Blt({true, key}, width, rows, drawn.data(), 2 * width, 0, 0, width, rows,
                        runs.data(), static_cast<uint32_t>(runs.size()), rowOffsets.data());
  if (drawn != keyed) __builtin_trap();
  DrawEveryPath(dstW, dstH, dstX, dstY, width, rows, runs, rowOffsets, level);
  return 0;
}
