// The TGA reader on arbitrary bytes, in both pixel formats. The output buffers
// are exactly as large as the picture the header announces (bounded), so a
// write past the picture lands outside them.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <vector>

#include "spriteblit/read_tga.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kMaxPixels = 1 << 12;
  size_t pixels = 0;
  if (size >= 18) pixels = size_t{uint16_t(data[12] | data[13] << 8)} * (data[14] | data[15] << 8);
  if (pixels > kMaxPixels) pixels = kMaxPixels;
  static TTgaLoader loader;
  for (bool as565 : {true, false}) {
    std::vector<uint16_t> image(pixels);
    std::vector<uint8_t> alpha(pixels);
    uint16_t width = 0, height = 0;
    try {
      loader.Decode(std::span<const uint8_t>(data, size), as565, image, alpha, width, height);
    } catch (const std::exception&) {
      if (width != 0 || height != 0) __builtin_trap();
      continue;
    }
    if (size_t{width} * height > pixels) __builtin_trap();
    for (uint8_t a : alpha)
      if (a > 31) __builtin_trap();
  }
  return 0;
}
