#pragma once
// The C interface of libspriteblit.so: 16-bit software blits into the caller's
// pixel memory, a colour packer and a TGA reader.
//
// Pixels are 16-bit words, RGB565 or RGB555 as chosen by fv_CheckMMX_Bit16
// (RGB555 until then; bit 15 of an RGB555 pixel is expected to be clear). A
// pixel buffer is a pointer to pixel (0, 0) and a pitch in bytes; pixel (x, y)
// lies at buffer + y * pitch + 2 * x. Rectangles include left and top and
// exclude right and bottom. No blit reads or writes a byte outside the
// rectangles it is given; empty or inverted rectangles draw nothing.
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct fv_Rect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
} fv_Rect;

// Every fv_LoadTga caller supplies buffers of at least this many pixels (and
// alpha bytes). A picture with more pixels (width x height) is refused.
enum { fv_TgaMaxPixels = 1024 * 1024 };

// Stores the low 16 bits of key as the colour key and makes the TGA reader.
void fv_Init(uint32_t key);
// Frees the TGA reader; a second call does nothing.
void fv_Free(void);
// Mode 1 (low 16 bits) selects RGB565, anything else RGB555.
void fv_CheckMMX_Bit16(uint32_t mode);
// (a << 24) | (r << 16) | (g << 8) | b, each argument taken as its low byte.
uint32_t fv_ARGB(uint32_t a, uint32_t r, uint32_t g, uint32_t b);

// Copies srcRect to (dstX, dstY) without clipping: both rectangles must lie
// inside their buffers.
void fv_Normal_Blt(uint16_t* dst, const uint16_t* src, int32_t dstPitch, int32_t srcPitch,
                   int32_t dstX, int32_t dstY, const fv_Rect* srcRect);

// The clipped blits place srcRect's top-left pixel at (dstX, dstY) and draw
// only what falls inside the destination's [0, dstW) x [0, dstH). The
// source rectangle itself must lie inside the source buffer.
void fv_Clipper_Blt(int32_t dstW, int32_t dstH, uint16_t* dst, const uint16_t* src,
                    int32_t dstPitch, int32_t srcPitch, int32_t dstX, int32_t dstY,
                    const fv_Rect* srcRect);
// As fv_Clipper_Blt; source pixels equal to the colour key are left out.
void fv_Clipper_ColorKey_Blt(int32_t dstW, int32_t dstH, uint16_t* dst, const uint16_t* src,
                             int32_t dstPitch, int32_t srcPitch, int32_t dstX, int32_t dstY,
                             const fv_Rect* srcRect);
// Constant alpha 0..256 (low 16 bits, larger values count as 256), keyed.
void fv_Clipper_Alpha_ColorKey_Blt(int32_t dstW, int32_t dstH, uint16_t* dst, const uint16_t* src,
                                   int32_t dstPitch, int32_t srcPitch, int32_t dstX, int32_t dstY,
                                   const fv_Rect* srcRect, uint32_t alpha);
// Darkens the destination by level 0..32 (low 16 bits, larger values count as
// 32), less where the source is light; keyed. The 6-bit green of RGB565 is
// lowered on its own scale: max(0, Gd + (Gs * level) div 32 - 2 * level).
void fv_Clipper_BlackAlpha_ColorKey_Blt(int32_t dstW, int32_t dstH, uint16_t* dst,
                                        const uint16_t* src, int32_t dstPitch, int32_t srcPitch,
                                        int32_t dstX, int32_t dstY, const fv_Rect* srcRect,
                                        uint32_t level);
// Adds the source scaled by gain / 32 (gain 0..256), saturating; keyed.
void fv_Clipper_LightAlpha_ColorKey_Blt(int32_t dstW, int32_t dstH, uint16_t* dst,
                                        const uint16_t* src, int32_t dstPitch, int32_t srcPitch,
                                        int32_t dstX, int32_t dstY, const fv_Rect* srcRect,
                                        uint32_t gain);
// Blends through an alpha map of one byte (0..32) per source pixel, whose rows
// lie srcPitch / 2 bytes apart.
void fv_Clipper_AlphaChannel_Blt(int32_t dstW, int32_t dstH, uint16_t* dst, const uint16_t* src,
                                 const uint8_t* alphaMap, int32_t dstPitch, int32_t srcPitch,
                                 int32_t dstX, int32_t dstY, const fv_Rect* srcRect);
// As fv_Clipper_AlphaChannel_Blt, with the source first tinted toward the ARGB
// colour by the top five bits of its alpha.
void fv_Clipper_AlphaChannel_Blt2(int32_t dstW, int32_t dstH, uint16_t* dst, const uint16_t* src,
                                  const uint8_t* alphaMap, int32_t dstPitch, int32_t srcPitch,
                                  int32_t dstX, int32_t dstY, const fv_Rect* srcRect,
                                  uint32_t colour);
// Blends the ARGB colour over the w x h rectangle at (x, y), clipped to the
// destination. reserved is unused.
void fv_Clipper_Alpha_Fill(int32_t dstW, int32_t dstH, uint16_t* dst, int32_t dstPitch, int32_t x,
                           int32_t y, int32_t w, int32_t h, uint32_t colour, uint32_t reserved);

// Nearest-neighbour scaling of srcRect onto dstRect, without clipping.
void fv_Reduce_Blt(uint16_t* dst, const uint16_t* src, int32_t dstPitch, int32_t srcPitch,
                   const fv_Rect* dstRect, const fv_Rect* srcRect);
// As fv_Reduce_Blt; source pixels equal to the colour key are left out.
void fv_Reduce_ColorKey_Blt(uint16_t* dst, const uint16_t* src, int32_t dstPitch, int32_t srcPitch,
                            const fv_Rect* dstRect, const fv_Rect* srcRect);

// Run-length sprites: a sprite encoded once by fv_Runs_Encode and drawn by
// fv_Clipper_Runs_Blt touches only its opaque pixels, as copies, with no test
// of the key per pixel but where short runs lie close together. The encoding
// is a list of 16-bit words: the runs of the rows in order, each its row, its
// start (the x of its first pixel), its length (at most 32767) and that many
// pixels. A length with its top bit (0x8000) set is a keyed span's: its key
// follows it, then its pixels, of which those equal to the key are not drawn;
// the encoder makes one of two runs or more, each at most eight key pixels
// after the last, that together cover sixteen pixels or more. rowOffsets[y]
// is the word where the runs of row y, or of the rows after it when it has
// none, begin.

// The capacity in words that encoding any width x height sprite can need: 0
// for an empty or negative size, a width or height above 65535 (a run's
// words could not hold it) or a need past 32 bits.
uint32_t fv_Runs_MaxWords(int32_t width, int32_t height);
// Encodes the pixels of the width x height source that differ from the colour
// key, filling rowOffsets[0 .. height - 1]. Returns the number of words
// written, or -1 when runsCapacity is too small, the size is one that
// fv_Runs_MaxWords refuses or a pointer is null; nothing past runsCapacity
// words is ever written.
int32_t fv_Runs_Encode(const uint16_t* src, int32_t srcPitch, int32_t width, int32_t height,
                       uint16_t* runs, uint32_t runsCapacity, uint32_t* rowOffsets);
// Draws an encoded width x height sprite with its top-left pixel at (dstX,
// dstY), clipped to [0, dstW) x [0, dstH). rowOffsets must hold height
// entries; everything else of the encoding is checked: the runs are read
// from the first visible row's offset on, in order, and the drawing ends at
// the first run of a row that is not visible and at the end of runsWords (a
// run cut short there draws the pixels that are there); a run is cut at the
// sprite's width. So a wrong encoding draws less but never reads or writes
// outside the buffers.
void fv_Clipper_Runs_Blt(int32_t dstW, int32_t dstH, uint16_t* dst, int32_t dstPitch, int32_t dstX,
                         int32_t dstY, int32_t width, int32_t height, const uint16_t* runs,
                         uint32_t runsWords, const uint32_t* rowOffsets);
// Adds an encoded sprite, read and clipped as fv_Clipper_Runs_Blt reads and
// clips it, to the destination: each channel becomes Cd + (Cs * level) div
// 32, held at the channel's maximum (level 0..32 in the low 16 bits, larger
// values count as 32).
void fv_Clipper_Runs_Add_Blt(int32_t dstW, int32_t dstH, uint16_t* dst, int32_t dstPitch,
                             int32_t dstX, int32_t dstY, int32_t width, int32_t height,
                             const uint16_t* runs, uint32_t runsWords, const uint32_t* rowOffsets,
                             uint32_t level);

// Reads a TGA picture (types 1, 2, 3, 9, 10, 11) into pixels (width x height
// pixels in the current format, top row first) and alpha (one byte 0..31 per
// pixel). pixels and alpha must each hold fv_TgaMaxPixels entries. On
// success *width and *height are the picture's size; when the file cannot be
// read, is not a picture the reader knows, has a bad colour map or has more
// than fv_TgaMaxPixels pixels, *width = *height = 0 and the buffers are not
// touched. Pixels a truncated file does not supply are 0 with alpha 0; a run
// past the end of a row is cut at the row's end; a colour-map index past the
// map gives pixel 0 with alpha 0. Without fv_Init the call does nothing.
void fv_LoadTga(const char* fileName, uint16_t* pixels, uint8_t* alpha, uint16_t* width,
                uint16_t* height);

#ifdef __cplusplus
}
#endif
