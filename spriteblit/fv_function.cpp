// The exports and the library state. Blits only read the state; the set of
// blits for this processor is picked once, when the library is loaded.
#include <exception>
#include <memory>

#include "spriteblit/blit_set.h"
#include "spriteblit/read_tga.h"
#include "spriteblit/sprite_runs.h"
#include "spriteblit/spriteblit.h"

namespace {

// Blits, the run encoder and the TGA load read this pair, which only fv_Init and fv_CheckMMX_Bit16
// write. Neither variable is atomic, so a caller must not change the key or the format while
// another thread is inside a blit or a load. Until fv_CheckMMX_Bit16 is called, pixels are taken
// as RGB555.
uint16_t ColorKey16 = 0;
bool Is565 = false;
// Null until fv_Init and again after fv_Free; fv_LoadTga tests for that. The blits do not use it.
std::unique_ptr<TTgaLoader> TgaLoader;

// The set is picked while the library is loaded, before any caller can reach
// an export (the loader runs a library's initialisers before those of what
// uses it), so that a blit is one indirect call with no test of a guard.
const spriteblit::BlitSet& LoadedBlits = spriteblit::BlitsFor(spriteblit::BestPath());

const spriteblit::BlitSet& Blits() {
  return LoadedBlits;
}

// Each export takes a fresh copy of the state, so one call works with one key and one format from
// start to end. The order of the two values must match what Config expects.
spriteblit::Config Current() {
  return {Is565, ColorKey16};
}

}  // namespace

extern "C" {

// A second fv_Init replaces the loader; the earlier one is freed.
[[gnu::visibility("default")]] void fv_Init(uint32_t key) {
  // Only the low 16 bits count: 0x1F81F becomes 0xF81F. The reference blits compare the key with
  // the raw source word, so it has to be given in the pixel format in use; a later change of
  // format does not convert it.
  ColorKey16 = static_cast<uint16_t>(key);
  // The new loader is built before the assignment destroys the old one, so TgaLoader is not left
  // empty if the allocation fails.
  TgaLoader = std::make_unique<TTgaLoader>();
}

// Releases the loader together with the file bytes it still holds. The key and the format stay as
// they are, so blits go on working, and a second call finds a null pointer and does nothing.
[[gnu::visibility("default")]] void fv_Free(void) {
  TgaLoader.reset();
}

// The upper half of mode is ignored: 0x00010001 selects RGB565 just as 1 does, and every other low
// half, such as 0 or 2, selects RGB555. Pixels already loaded keep their old layout, so the format
// has to be set before fv_LoadTga.
[[gnu::visibility("default")]] void fv_CheckMMX_Bit16(uint32_t mode) {
  Is565 = (mode & 0xFFFF) == 1;
}

// Each channel is masked to 8 bits so that a value too large cannot spill into its neighbour: r =
// 0x1FF counts as 0xFF. (128, 255, 0, 16) gives 0x80FF0010, the layout that fv_Clipper_Alpha_Fill
// and fv_Clipper_AlphaChannel_Blt2 take as colour.
[[gnu::visibility("default")]] uint32_t fv_ARGB(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return (a & 0xFF) << 24 | (r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF);
}

// No destination size is passed, so nothing can be clipped here: the caller must make sure that
// the whole rectangle fits at (dstX, dstY).
[[gnu::visibility("default")]] void fv_Normal_Blt(uint16_t* dst, const uint16_t* src,
                                                  int32_t dstPitch, int32_t srcPitch, int32_t dstX,
                                                  int32_t dstY, const fv_Rect* srcRect) {
  Blits().Normal_Blt(Current(), dst, src, dstPitch, srcPitch, dstX, dstY, srcRect);
}

[[gnu::visibility("default")]] void fv_Clipper_Blt(int32_t dstW, int32_t dstH, uint16_t* dst,
                                                   const uint16_t* src, int32_t dstPitch,
                                                   int32_t srcPitch, int32_t dstX, int32_t dstY,
                                                   const fv_Rect* srcRect) {
  Blits().Clipper_Blt(Current(), dstW, dstH, dst, src, dstPitch, srcPitch, dstX, dstY, srcRect);
}

[[gnu::visibility("default")]] void fv_Clipper_ColorKey_Blt(int32_t dstW, int32_t dstH,
                                                            uint16_t* dst, const uint16_t* src,
                                                            int32_t dstPitch, int32_t srcPitch,
                                                            int32_t dstX, int32_t dstY,
                                                            const fv_Rect* srcRect) {
  Blits().Clipper_ColorKey_Blt(Current(), dstW, dstH, dst, src, dstPitch, srcPitch, dstX, dstY,
                               srcRect);
}

// By the reference formula alpha runs from 0, which leaves the destination as it is, to 256, which
// gives the source exactly. Larger values count as 256.
[[gnu::visibility("default")]] void fv_Clipper_Alpha_ColorKey_Blt(
    int32_t dstW, int32_t dstH, uint16_t* dst, const uint16_t* src, int32_t dstPitch,
    int32_t srcPitch, int32_t dstX, int32_t dstY, const fv_Rect* srcRect, uint32_t alpha) {
  Blits().Clipper_Alpha_ColorKey_Blt(Current(), dstW, dstH, dst, src, dstPitch, srcPitch, dstX,
                                     dstY, srcRect, alpha);
}

// Darkens: level runs from 0 (no change) to 32, and a dark source pixel takes more off the
// destination than a bright one.
[[gnu::visibility("default")]] void fv_Clipper_BlackAlpha_ColorKey_Blt(
    int32_t dstW, int32_t dstH, uint16_t* dst, const uint16_t* src, int32_t dstPitch,
    int32_t srcPitch, int32_t dstX, int32_t dstY, const fv_Rect* srcRect, uint32_t level) {
  Blits().Clipper_BlackAlpha_ColorKey_Blt(Current(), dstW, dstH, dst, src, dstPitch, srcPitch, dstX,
                                          dstY, srcRect, level);
}

// Brightens: the source is added gain / 32 times, so 32 adds it once and 256, the highest gain
// that counts, eight times.
[[gnu::visibility("default")]] void fv_Clipper_LightAlpha_ColorKey_Blt(
    int32_t dstW, int32_t dstH, uint16_t* dst, const uint16_t* src, int32_t dstPitch,
    int32_t srcPitch, int32_t dstX, int32_t dstY, const fv_Rect* srcRect, uint32_t gain) {
  Blits().Clipper_LightAlpha_ColorKey_Blt(Current(), dstW, dstH, dst, src, dstPitch, srcPitch, dstX,
                                          dstY, srcRect, gain);
}

// The alpha bytes are on the 0..31 scale that fv_LoadTga writes. The colour key plays no part
// here; a pixel is left out by giving it alpha 0.
[[gnu::visibility("default")]] void fv_Clipper_AlphaChannel_Blt(
    int32_t dstW, int32_t dstH, uint16_t* dst, const uint16_t* src, const uint8_t* alphaMap,
    int32_t dstPitch, int32_t srcPitch, int32_t dstX, int32_t dstY, const fv_Rect* srcRect) {
  Blits().Clipper_AlphaChannel_Blt(Current(), dstW, dstH, dst, src, alphaMap, dstPitch, srcPitch,
                                   dstX, dstY, srcRect);
}

[[gnu::visibility("default")]] void fv_Clipper_AlphaChannel_Blt2(
    int32_t dstW, int32_t dstH, uint16_t* dst, const uint16_t* src, const uint8_t* alphaMap,
    int32_t dstPitch, int32_t srcPitch, int32_t dstX, int32_t dstY, const fv_Rect* srcRect,
    uint32_t colour) {
  Blits().Clipper_AlphaChannel_Blt2(Current(), dstW, dstH, dst, src, alphaMap, dstPitch, srcPitch,
                                    dstX, dstY, srcRect, colour);
}

[[gnu::visibility("default")]] void fv_Clipper_Alpha_Fill(int32_t dstW, int32_t dstH, uint16_t* dst,
                                                          int32_t dstPitch, int32_t x, int32_t y,
                                                          int32_t w, int32_t h, uint32_t colour,
                                                          uint32_t /*reserved*/) {
  Blits().Clipper_Alpha_Fill(Current(), dstW, dstH, dst, dstPitch, x, y, w, h, colour);
}

// Like fv_Normal_Blt this has no destination size, so dstRect must lie wholly inside the
// destination.
[[gnu::visibility("default")]] void fv_Reduce_Blt(uint16_t* dst, const uint16_t* src,
                                                  int32_t dstPitch, int32_t srcPitch,
                                                  const fv_Rect* dstRect, const fv_Rect* srcRect) {
  Blits().Reduce_Blt(Current(), dst, src, dstPitch, srcPitch, dstRect, srcRect);
}

[[gnu::visibility("default")]] void fv_Reduce_ColorKey_Blt(uint16_t* dst, const uint16_t* src,
                                                           int32_t dstPitch, int32_t srcPitch,
                                                           const fv_Rect* dstRect,
                                                           const fv_Rect* srcRect) {
  Blits().Reduce_ColorKey_Blt(Current(), dst, src, dstPitch, srcPitch, dstRect, srcRect);
}

[[gnu::visibility("default")]] uint32_t fv_Runs_MaxWords(int32_t width, int32_t height) {
  return spriteblit::RunsMaxWords(width, height);
}

// The key and format in force now go into the encoding. The reference Clipper_Runs_Blt does not
// look at the current key again, so runs have to be encoded anew after the key changes.
[[gnu::visibility("default")]] int32_t fv_Runs_Encode(const uint16_t* src, int32_t srcPitch,
                                                      int32_t width, int32_t height, uint16_t* runs,
                                                      uint32_t runsCapacity, uint32_t* rowOffsets) {
  return spriteblit::RunsEncode(Current(), src, srcPitch, width, height, runs, runsCapacity,
                                rowOffsets);
}

// runsWords limits how far runs is read, but rowOffsets comes without a size: it must have an
// entry for each of the height rows.
[[gnu::visibility("default")]] void fv_Clipper_Runs_Blt(int32_t dstW, int32_t dstH, uint16_t* dst,
                                                        int32_t dstPitch, int32_t dstX,
                                                        int32_t dstY, int32_t width, int32_t height,
                                                        const uint16_t* runs, uint32_t runsWords,
                                                        const uint32_t* rowOffsets) {
  Blits().Clipper_Runs_Blt(Current(), dstW, dstH, dst, dstPitch, dstX, dstY, width, height, runs,
                           runsWords, rowOffsets);
}

[[gnu::visibility("default")]] void fv_Clipper_Runs_Add_Blt(
    int32_t dstW, int32_t dstH, uint16_t* dst, int32_t dstPitch, int32_t dstX, int32_t dstY,
    int32_t width, int32_t height, const uint16_t* runs, uint32_t runsWords,
    const uint32_t* rowOffsets, uint32_t level) {
  Blits().Clipper_Runs_Add_Blt(Current(), dstW, dstH, dst, dstPitch, dstX, dstY, width, height,
                               runs, runsWords, rowOffsets, level);
}

// No exception crosses the C interface: a failed load reports width = height
// = 0, and without a loader (before fv_Init, after fv_Free) nothing happens.
[[gnu::visibility("default")]] void fv_LoadTga(const char* fileName, uint16_t* pixels,
                                               uint8_t* alpha, uint16_t* width, uint16_t* height) {
  if (!TgaLoader || fileName == nullptr || pixels == nullptr || alpha == nullptr ||
      width == nullptr || height == nullptr)
    return;
  try {
    // The C interface passes no buffer sizes, so both spans claim fv_TgaMaxPixels entries. The
    // loader checks the picture against that figure alone; a caller with smaller buffers would
    // have memory past their end overwritten.
    const std::span<uint16_t> pixelSpan(pixels, fv_TgaMaxPixels);
    const std::span<uint8_t> alphaSpan(alpha, fv_TgaMaxPixels);
    if (Is565)
      TgaLoader->LoadAs565(fileName, pixelSpan, alphaSpan, *width, *height);
    else
      TgaLoader->LoadAs555(fileName, pixelSpan, alphaSpan, *width, *height);
  } catch (...) {
    *width = *height = 0;
  }
}

}  // extern "C"
