// The BMP decoder on arbitrary bytes, untinted and tinted: a refused file
// leaves the picture as it was; a decoded one is within the side limit and
// holds exactly its pixels and the spare tail. Under a tint of full green
// every pixel read is the key 0 or has all green bits and some red and blue.
#include <cstddef>
#include <cstdint>
#include <span>

#include "media/bmp_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> file(data, size);
  for (uint32_t tint : {0x000000u, 0x10FF08u}) {
    TBmpImage image;
    image.Width = -1;
    if (!DecodeBmp(file, tint, image)) {
      if (image.Width != -1 || !image.Pixels.empty()) __builtin_trap();
      continue;
    }
    if (image.Width < 0 || image.Height < 0 || image.Width > BitmapMaxSide ||
        image.Height > BitmapMaxSide)
      __builtin_trap();
    if (image.Pixels.size() != size_t(image.Width) * size_t(image.Height) + 8) __builtin_trap();
    if (tint == 0) continue;
    for (uint16_t p : image.Pixels)
      if (p != 0 && ((p & 0x07E0) != 0x07E0 || (p >> 11) < 2 || (p & 0x1F) < 1)) __builtin_trap();
  }
  return 0;
}
