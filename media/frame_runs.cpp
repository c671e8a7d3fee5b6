/*
 * Reads frame records out of an action block and turns their 8-bit pixels into runs of non-zero
 * pixels, row by row. Build takes each record through ReadJmaFrame and JmaFramePixels, which check
 * it against the block's size, and appends to shared arrays. Row then finds its words in two
 * steps: firstRow_ leads from the record to its first row, and rowAt_ from the row to its place in
 * words_.
 */
#include "media/frame_runs.h"

#include <algorithm>

uint32_t JmaFrameCount(std::span<const uint8_t> Block) {
  if (Block.size() < JmaActionHeaderSize) return 0;
  return uint32_t(Block[10]) | uint32_t(Block[11]) << 8 | uint32_t(Block[12]) << 16 |
         uint32_t(Block[13]) << 24;
}

namespace {
// Little-endian fields of a frame record whose bytes are known to be there.
uint16_t JmaRecordU16(const uint8_t* field) {
  return uint16_t(field[0] | field[1] << 8);
}
uint32_t JmaRecordU32(const uint8_t* field) {
  return uint32_t(field[0]) | uint32_t(field[1]) << 8 | uint32_t(field[2]) << 16 |
         uint32_t(field[3]) << 24;
}
}  // namespace

// A block may hold thousands of records, each read when its runs are made:
// the record is checked to lie in the block once, and its fields are taken
// from there.
bool ReadJmaFrame(std::span<const uint8_t> Block, size_t Index, TJmaFrame& Frame) {
  // Cleared first, so a failed read leaves a zeroed frame and no fields of an earlier record.
  Frame = TJmaFrame{};
  const uint64_t at = JmaActionHeaderSize + uint64_t(Index) * JmaFrameRecordSize;
  if (at + JmaFrameRecordSize > Block.size()) return false;
  const uint8_t* record = Block.data() + at;
  Frame.CanvasWidth = JmaRecordU16(record + 12);
  Frame.CanvasHeight = JmaRecordU16(record + 14);
  Frame.AnchorX = JmaRecordU16(record + 16);
  Frame.AnchorY = JmaRecordU16(record + 18);
  Frame.DataSize = JmaRecordU32(record + 20);
  Frame.DataOffset = JmaRecordU32(record + 24);
  Frame.Width = JmaRecordU32(record + 28);
  Frame.Height = JmaRecordU32(record + 32);
  return true;
}

std::span<const uint8_t> JmaFramePixels(std::span<const uint8_t> Block, const TJmaFrame& Frame) {
  // This bound lets Build store a run's start and length in 16 bits each.
  if (Frame.Width > 65535 || Frame.Height > 65535) return {};
  // Widened to 64 bits, since offset plus size could wrap in 32 and pass the check.
  if (uint64_t(Frame.DataOffset) + Frame.DataSize > Block.size()) return {};
  const uint64_t bytes = JmaStride(Frame.Width) * Frame.Height;
  if (bytes > Frame.DataSize) return {};
  return Block.subspan(Frame.DataOffset, size_t(bytes));
}

void TFrameRuns::Clear() {
  firstRow_.clear();
  heights_.clear();
  rowAt_.clear();
  words_.clear();
}

void TFrameRuns::Build(std::span<const uint8_t> Block) {
  Clear();
  if (Block.size() < JmaActionHeaderSize) return;
  const uint64_t fit = (Block.size() - JmaActionHeaderSize) / JmaFrameRecordSize;
  // Capped by the records that fit, so ReadJmaFrame cannot fail in the loop and its result is not
  // tested.
  const size_t records = size_t(std::min<uint64_t>(JmaFrameCount(Block), fit));
  firstRow_.assign(records, NoRuns);
  heights_.assign(records, 0);
  // Records may name the same pixels, or overlapping ones, many times over:
  // the pixels looked at stay within a few times the block.
  uint64_t budget = uint64_t(Block.size()) * 4 + 65536;
  for (size_t r = 0; r < records; ++r) {
    TJmaFrame frame;
    ReadJmaFrame(Block, r, frame);
    const std::span<const uint8_t> pixels = JmaFramePixels(Block, frame);
    if (pixels.empty() || frame.Width == 0 || frame.Height == 0) continue;
    const uint64_t cost = uint64_t(frame.Width) * frame.Height + frame.Height;
    // Stops at the first record over budget; it and all later ones keep NoRuns. A 1000-byte block
    // has 69536 to spend: three 200 x 100 frames at 20100 each fit, a fourth ends the loop.
    if (cost > budget) break;
    budget -= cost;
    const size_t stride = size_t(JmaStride(frame.Width));
    firstRow_[r] = uint32_t(rowAt_.size());
    heights_[r] = frame.Height;
    for (uint32_t y = 0; y < frame.Height; ++y) {
      rowAt_.push_back(uint32_t(words_.size()));
      const size_t countAt = words_.size();
      // Holds the place of the run count, filled in by index after the row because push_back may
      // move the array. Pixels 0 0 5 5 0 7 become 2, 2, 2, 5, 1: two runs, at 2 for 2 and at 5 for
      // 1.
      words_.push_back(0);
      const uint8_t* row = pixels.data() + size_t(y) * stride;
      uint16_t count = 0;
      for (uint32_t x = 0; x < frame.Width;) {
        if (row[x] == 0) {
          ++x;
          continue;
        }
        const uint32_t start = x;
        while (x < frame.Width && row[x] != 0) ++x;
        words_.push_back(uint16_t(start));
        words_.push_back(uint16_t(x - start));
        ++count;
      }
      words_[countAt] = count;
    }
  }
  // Closing entry: Row takes a row's end from the next row's start, and the last row needs one
  // too.
  rowAt_.push_back(uint32_t(words_.size()));
}

std::span<const uint16_t> TFrameRuns::Row(uint32_t Record, uint32_t Y) const {
  if (!Has(Record) || Y >= heights_[Record]) return {};
  const size_t at = size_t(firstRow_[Record]) + Y;
  if (at + 1 >= rowAt_.size()) return {};
  // A view into words_, good until the next Clear or Build. A fully transparent row yields the
  // single word 0, not an empty span.
  return std::span<const uint16_t>(words_).subspan(rowAt_[at], rowAt_[at + 1] - rowAt_[at]);
}
