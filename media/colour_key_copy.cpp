/*
 * Copies a rectangle of 16-bit pixels between two pictures, leaving the target untouched wherever
 * the source shows the key colour; both entry points share one loop and differ only in the pixel
 * conversion.
 */
#include "media/colour_key_copy.h"

#include <cstddef>

namespace {

// Pitches are in bytes, Left and dstX in pixels: with a pitch of 1024, row 3 and Left 5 start at
// byte 3082. Nothing is clipped, so the caller keeps the rectangle inside both pictures.
template <typename Convert>
void KeyedCopy(const uint16_t* src, uint16_t* dst, const TRect* srcRect, int32_t dstX, int32_t dstY,
               uint16_t key, int32_t srcPitch, int32_t dstPitch, Convert convert) {
  if (!src || !dst || !srcRect) return;
  const int32_t w = srcRect->Right - srcRect->Left;
  const int32_t h = srcRect->Bottom - srcRect->Top;
  if (w <= 0 || h <= 0) return;
  // The key is converted too, as pixels are compared after conversion.
  const uint16_t k = convert(key);
  const auto* in = reinterpret_cast<const uint8_t*>(src);
  auto* out = reinterpret_cast<uint8_t*>(dst);
  for (int32_t y = 0; y < h; ++y) {
    const auto* s = reinterpret_cast<const uint16_t*>(in + ptrdiff_t(srcRect->Top + y) * srcPitch) +
                    srcRect->Left;
    auto* d = reinterpret_cast<uint16_t*>(out + ptrdiff_t(dstY + y) * dstPitch) + dstX;
    for (int32_t x = 0; x < w; ++x) {
      const uint16_t p = convert(s[x]);
      if (p != k) d[x] = p;
    }
  }
}

}  // namespace

void ColorKeyCopy16(const uint16_t* src, uint16_t* dst, const TRect* srcRect, int32_t dstX,
                    int32_t dstY, uint16_t key, int32_t srcPitch, int32_t dstPitch) {
  KeyedCopy(src, dst, srcRect, dstX, dstY, key, srcPitch, dstPitch, [](uint16_t p) { return p; });
}

void ColorKeyCopy565To555(const uint16_t* src, uint16_t* dst, const TRect* srcRect, int32_t dstX,
                          int32_t dstY, uint16_t key, int32_t srcPitch, int32_t dstPitch) {
  KeyedCopy(src, dst, srcRect, dstX, dstY, key, srcPitch, dstPitch, Rgb565To555);
}
