// Arbitrary bytes as an army emblem file (the organisation's ENSIGN files),
// read as the army windows read it and drawn at places the bytes choose into
// a target of a size they choose, cut by every edge: a file shorter than an
// emblem is refused whole, and no pixel is written outside the target.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "media/emblems.h"
#include "platform/files.h"
#include "tests/fuzz/served_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TServedFile file(FuzzFolder + "ENSIGN/Army.ENS");
  static const bool ready = (InitEnsignPalette(), true);
  (void)ready;
  file.Serve(data, size);
  TEnsign emblem{};
  try {
    if (!LoadEnsign(FuzzFolder + "ENSIGN\\Army.ENS", emblem)) __builtin_trap();
  } catch (const EFileError&) {
    if (size >= EnsignBytes) __builtin_trap();
    return 0;
  }
  const auto at = [&](size_t i) { return i < size ? data[size - 1 - i] : uint8_t(0); };
  const int32_t width = at(0) % 40 + 1, height = at(1) % 40 + 1;
  // One row of guard pixels on each side of the target.
  std::vector<uint16_t> pixels(size_t(width) * size_t(height + 2), 0x1234);
  uint16_t* target = pixels.data() + width;
  for (int32_t place = 0; place < 3; ++place) {
    const int32_t x = int8_t(at(2 + 2 * size_t(place))) % 48;
    const int32_t y = int8_t(at(3 + 2 * size_t(place))) % 48;
    DrawEnsignToBuffer(width, height, emblem, target, 2 * width, x, y);
  }
  for (int32_t i = 0; i < width; ++i)
    if (pixels[size_t(i)] != 0x1234 || pixels[pixels.size() - 1 - size_t(i)] != 0x1234)
      __builtin_trap();
  for (int32_t n : {-1, 0, 575, 576, int32_t(at(8)) * 3})
    SetEnsignPixel(emblem, n, GetEnsignPixel(emblem, n) ^ 0x0F);
  return 0;
}
