#pragma once
// Writes animated cursor files (.ani) for tests: a RIFF "ACON" form with its
// "anih" header, optional "rate" and "seq " tables and a "fram" list of
// 32-bit cursor images with their 1-bit masks.
#include <cstdint>
#include <vector>

struct AniImage {
  int32_t width = 0;
  int32_t height = 0;
  uint16_t hotX = 0;
  uint16_t hotY = 0;
  // Top row first, 0xAARRGGBB; alpha below 128 is transparent.
  std::vector<uint32_t> pixels;
};

struct AniShape {
  std::vector<AniImage> frames;
  uint32_t rate = 10;              // jiffies per step
  std::vector<uint32_t> rates;     // written when not empty
  std::vector<uint32_t> sequence;  // written when not empty
};

std::vector<uint8_t> EncodeAni(const AniShape& shape);
// One image filled with a colour, opaque except its top-left pixel.
AniImage SolidAniImage(int32_t width, int32_t height, uint32_t argb);
