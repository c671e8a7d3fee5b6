#pragma once
// The picture store's BMP reader: an uncompressed file of 24 bits, or of 8
// bits with its colour table, decoded into RGB565 through the store's colour
// rule. Every file is untrusted: one whose headers, colour table or rows do
// not fit its bytes, or one wider or higher than BitmapMaxSide, is refused.
#include <cstdint>
#include <span>
#include <vector>

constexpr int32_t BitmapMaxSide = 8192;

// One source pixel or colour-table entry through the store's colour rule:
// opaque black is raised to the near-black 1, pure green becomes the key 0,
// everything else gets the tint (0x00RRGGBB) added, each channel clamped.
uint16_t BitmapColour(uint8_t R, uint8_t G, uint8_t B, uint32_t Tint);

struct TBmpImage {
  int32_t Width = 0;
  int32_t Height = 0;
  uint16_t BitCount = 0;  // the file's depth
  // Width x Height RGB565, top row first, and a spare tail of 8 pixels that
  // is never read. Depths of 1, 4, 16 and 32 bits keep their size and stay 0.
  std::vector<uint16_t> Pixels;
};

// False, with Image untouched, when the file is refused.
bool DecodeBmp(std::span<const uint8_t> File, uint32_t Tint, TBmpImage& Image);
