#pragma once
// Small JPEG files made at test time with libjpeg-turbo.
#include <cstdint>
#include <vector>

struct JpegPicture {
  int32_t width = 0;
  int32_t height = 0;
  // Top row first, 0xRRGGBB; a grey picture takes the red byte.
  std::vector<uint32_t> pixels;
  int components = 3;  // 1 grey, 3 colour, 4 CMYK (from the pixels' bytes, K = 0)
  int quality = 95;
  bool progressive = false;
  // Chroma sampled at full resolution (4:4:4) rather than halved both ways.
  bool fullChroma = true;
};

std::vector<uint8_t> EncodeJpeg(const JpegPicture& picture);

// A picture with a different colour in every 8 x 8 block, for tests that
// need to tell regions apart.
JpegPicture BlockPattern(int32_t width, int32_t height);
// The whole picture decoded as 0xRRGGBB pixels, top row first, as a
// reference for region decodes.
std::vector<uint32_t> DecodeJpegWhole(const std::vector<uint8_t>& file, int32_t& width,
                                      int32_t& height);
