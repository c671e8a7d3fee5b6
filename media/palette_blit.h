#pragma once
// PaletteScaleBlit: a rectangle of an 8-bit palette picture, scaled onto a
// destination rectangle of a 16-bit pixel buffer. Palette value 0 is
// transparent in every mode but the plain copy. The alpha byte of colour
// gives the strength t = colour >> 27 (0..31) of the blend, the add and the
// tint; its red, green and blue bytes are the tint.
//
// Both rectangles are the caller's and are clipped in place to (0, 0, clipW,
// clipH) on the destination side, the source side following by the scale.
// The source rectangle is read as given: it must lie inside the picture.
#include <cstdint>

#include "platform/types.h"

enum TPaletteBlitMode : uint8_t {
  pbCopy = 0,   // every pixel, 0 included
  pbKeyed = 1,  // 0 left out
  pbBlend = 2,  // (D x (31 - t) + C x t) / 32
  pbAdd = 3,    // D + C x t / 32, held at the channel's maximum
  pbTint = 4,   // (C x (31 - t) + tint x t) / 32
};

void PaletteScaleBlit(int32_t clipW, int32_t clipH, uint16_t* dst, const uint8_t* src,
                      const uint16_t* palette, int32_t dstPitch, int32_t srcPitch, TRect& dstRect,
                      TRect& srcRect, uint8_t mode, uint32_t colour, bool is565);
