// The animated cursor reader on arbitrary bytes: a file either fails with
// nothing kept, or gives frames whose pixels, hot spots and sequence all fit.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ani_cursor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  TAniCursor cursor;
  if (!ReadAniCursor(bytes, cursor)) {
    if (!cursor.Frames.empty()) __builtin_trap();
    return 0;
  }
  for (const TAniFrame& f : cursor.Frames) {
    if (f.Width <= 0 || f.Height <= 0 || f.Width > AniMaxSide || f.Height > AniMaxSide)
      __builtin_trap();
    if (f.Pixels.size() != size_t(f.Width) * size_t(f.Height)) __builtin_trap();
    if (f.HotX >= f.Width || f.HotY >= f.Height) __builtin_trap();
  }
  for (uint32_t index : cursor.Sequence)
    if (index >= cursor.Frames.size()) __builtin_trap();
  for (uint32_t ms : {0u, 17u, 1000u, 123456u})
    if (!cursor.FrameAt(ms)) __builtin_trap();
  return 0;
}
