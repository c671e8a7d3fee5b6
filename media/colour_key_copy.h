#pragma once
// Colour-key copies of a picture rectangle into a 16-bit buffer, with the key
// as an argument: source pixels equal to the key leave the destination as it
// is. They do not clip: the caller makes sure that srcRect lies inside the
// source and its copy at (dstX, dstY) inside the destination. Nothing
// outside the two rectangles is read or written.
#include <cstdint>

#include "platform/types.h"

void ColorKeyCopy16(const uint16_t* src, uint16_t* dst, const TRect* srcRect, int32_t dstX,
                    int32_t dstY, uint16_t key, int32_t srcPitch, int32_t dstPitch);

// As ColorKeyCopy16, turning each RGB565 pixel into RGB555 on the way. The
// key is turned the same way and compared after the turn, so a pixel that
// differs from the key only in the lowest green bit is left out too.
void ColorKeyCopy565To555(const uint16_t* src, uint16_t* dst, const TRect* srcRect, int32_t dstX,
                          int32_t dstY, uint16_t key, int32_t srcPitch, int32_t dstPitch);

inline uint16_t Rgb565To555(uint16_t p) {
  return uint16_t((p & 0x1F) | ((p >> 6) << 5));
}
