#pragma once
// PaletteScaleBlit: a rectangle of an 8-bit palette picture, scaled onto a
// destination rectangle of a 16-bit pixel buffer. Palette value 0 is
// transparent in every mode but the plain copy. The alpha byte of colour
// gives the strength t = colour >> 27 (0..31) of the blend, the add and the
// tint; its red, green and blue bytes are the tint.
//
// Both rectangles are the caller's and are clipped in place to (0, 0, clipW,
// clipH) on the destination side, the source side following by the scale.
// The pixels are spans, pitches in bytes: src rows of srcPitch palette
// values, dst rows of dstPitch bytes. Nothing is drawn when the clipped
// source rectangle, or any source pixel the scale reads, lies outside src
// (or a row wider than srcPitch), when the clipped destination rectangle lies
// outside dst, or when the palette has fewer than 256 entries; an empty src or
// dst leaves the rectangles unclipped.
#include <cstdint>
#include <span>

#include "platform/types.h"

enum TPaletteBlitMode : uint8_t {
  pbCopy = 0,   // every pixel, 0 included
  pbKeyed = 1,  // 0 left out
  pbBlend = 2,  // (D x (31 - t) + C x t) / 32
  pbAdd = 3,    // D + C x t / 32, held at the channel's maximum
  pbTint = 4,   // (C x (31 - t) + tint x t) / 32
};

void PaletteScaleBlit(int32_t clipW, int32_t clipH, std::span<uint16_t> dst,
                      std::span<const uint8_t> src, std::span<const uint16_t> palette,
                      int32_t dstPitch, int32_t srcPitch, TRect& dstRect, TRect& srcRect,
                      uint8_t mode, uint32_t colour, bool is565);

// The add mode (pbAdd, strength colour >> 27) of a 16-bit RGB565 picture of
// width x height pixels (rows width * 2 bytes apart; 0 is left out) placed
// with its top-left corner at (x, y) of a dst of clipW x clipH pixels (rows
// clipW * 2 bytes apart), clipped to it: pixel for pixel what the palette
// blit adds for the palette picture the 16-bit one was converted from.
void AddBlit565(int32_t clipW, int32_t clipH, std::span<uint16_t> dst,
                std::span<const uint16_t> src, int32_t width, int32_t height, int32_t x, int32_t y,
                uint32_t colour);
