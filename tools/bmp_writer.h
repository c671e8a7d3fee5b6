#pragma once
// Writes BMP picture files for tests: the 14-byte file header, the 40-byte
// information header, the colour table of an 8-bit picture, and the rows
// padded to four bytes, bottom row first or top row first.
#include <cstddef>
#include <cstdint>
#include <vector>

struct BmpPicture {
  int32_t width = 0;
  int32_t height = 0;
  uint16_t bitCount = 24;  // 24, or 8 with a palette
  bool topDown = false;    // a negative height in the header, rows top first
  // 8-bit only: the colour table as 0xRRGGBB entries, written blue, green,
  // red, 0; the header's used-colours count is the table's size unless
  // usedColours is set.
  std::vector<uint32_t> palette;
  int64_t usedColours = -1;
  // Top row first: 0xRRGGBB for 24 bits, table indexes for 8 bits.
  std::vector<uint32_t> pixels;
};

std::vector<uint8_t> EncodeBmp(const BmpPicture& picture);
// A 24-bit picture of one colour (0xRRGGBB).
std::vector<uint8_t> EncodeSolidBmp(int32_t width, int32_t height, uint32_t rgb);

// Offsets of header fields, for tests that make a file lie.
constexpr size_t BmpPixelOffsetField = 10;
constexpr size_t BmpWidthField = 18;
constexpr size_t BmpHeightField = 22;
constexpr size_t BmpBitCountField = 28;
constexpr size_t BmpUsedColoursField = 46;

void PutBmpU32(std::vector<uint8_t>& file, size_t offset, uint32_t value);
void PutBmpU16(std::vector<uint8_t>& file, size_t offset, uint16_t value);
