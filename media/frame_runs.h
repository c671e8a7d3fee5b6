#pragma once
// TFrameRuns: the opaque runs (palette index not 0) of the frames of one
// character action block, made once when the block is read, so that a frame
// is converted by its runs and no transparent pixel is looked at.
//
// The block is untrusted: a frame record outside the block, or whose pixels
// lie outside it, has no runs, and the work is bounded by the block's size
// (records past that bound have no runs either and are drawn the plain way).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

constexpr size_t JmaFrameRecordSize = 40;
constexpr size_t JmaActionHeaderSize = 14;
constexpr size_t JmaPaletteSize = 1024;

struct TJmaFrame {
  uint16_t CanvasWidth = 0;
  uint16_t CanvasHeight = 0;
  uint16_t AnchorX = 0;  // left of the frame inside the canvas
  uint16_t AnchorY = 0;  // top of the frame inside the canvas
  uint32_t DataSize = 0;
  uint32_t DataOffset = 0;  // in the action block
  uint32_t Width = 0;
  uint32_t Height = 0;
};

// The frame records an action block claims (bytes 10..13 of its header).
uint32_t JmaFrameCount(std::span<const uint8_t> Block);
// Reads frame record Index of the block; false (and an empty record) when
// the record lies outside it.
bool ReadJmaFrame(std::span<const uint8_t> Block, size_t Index, TJmaFrame& Frame);
// The pixels of a frame: Height rows of Stride (Width rounded up to a
// multiple of 4) bytes. Empty when the frame is wider or taller than a
// 16-bit canvas holds, or the rows do not lie within its DataSize bytes
// inside the block.
std::span<const uint8_t> JmaFramePixels(std::span<const uint8_t> Block, const TJmaFrame& Frame);
inline uint64_t JmaStride(uint32_t Width) {
  return (uint64_t(Width) + 3) & ~uint64_t(3);
}

class TFrameRuns {
 public:
  static constexpr uint32_t NoRuns = UINT32_MAX;

  void Build(std::span<const uint8_t> Block);
  void Clear();
  // Whether the frame record has runs; the row's words are its count N and
  // then N x (first column, length), columns left to right.
  bool Has(uint32_t Record) const {
    return Record < firstRow_.size() && firstRow_[Record] != NoRuns;
  }
  std::span<const uint16_t> Row(uint32_t Record, uint32_t Y) const;
  size_t Words() const { return words_.size(); }

 private:
  std::vector<uint32_t> firstRow_;  // per frame record: its first entry of rowAt_
  std::vector<uint32_t> heights_;
  std::vector<uint32_t> rowAt_;  // per row: its first word
  std::vector<uint16_t> words_;
};
