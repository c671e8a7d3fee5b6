#pragma once
// Clipping and addressing shared by the fast blits.
#include <cstddef>
#include <cstdint>

#include "spriteblit/spriteblit.h"

namespace spriteblit {

// The part of a blit that is drawn: a width x height block whose top-left
// pixel is (srcX, srcY) in the source and (dstX, dstY) in the destination.
struct DrawnBlock {
  int32_t srcX = 0;
  int32_t srcY = 0;
  int32_t dstX = 0;
  int32_t dstY = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// srcRect placed with its top-left pixel at (dstX, dstY), cut to the
// destination [0, dstW) x [0, dstH). False when nothing is left.
bool ClipToDestination(int32_t dstW, int32_t dstH, int32_t dstX, int32_t dstY,
                       const fv_Rect& srcRect, DrawnBlock& out);

// The w x h fill rectangle at (x, y) cut to the destination; the block's
// source fields are unused. False when nothing is left.
bool ClipFill(int32_t dstW, int32_t dstH, int32_t x, int32_t y, int32_t w, int32_t h,
              DrawnBlock& out);

// The helpers defined here have internal linkage: each object gets its own
// copy, built with its own instruction set. A shared inline copy from the
// AVX2 object could otherwise be the one the linker keeps for the SSE2 and
// scalar paths too (a build test lists the AVX2 object's weak symbols).
namespace {

// Byte address of pixel (x, y) in a buffer; pitches may be any byte count.
inline uint8_t* PixelAt(uint16_t* base, int32_t pitch, int32_t x, int32_t y) {
  return reinterpret_cast<uint8_t*>(base) + static_cast<ptrdiff_t>(y) * pitch +
         static_cast<ptrdiff_t>(x) * 2;
}

inline const uint8_t* PixelAt(const uint16_t* base, int32_t pitch, int32_t x, int32_t y) {
  return reinterpret_cast<const uint8_t*>(base) + static_cast<ptrdiff_t>(y) * pitch +
         static_cast<ptrdiff_t>(x) * 2;
}

}  // namespace

}  // namespace spriteblit
