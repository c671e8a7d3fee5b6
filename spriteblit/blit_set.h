#pragma once
// The blits behind the exports, one set per implementation: the scalar
// reference written straight from the formulas, and the SSE2, AVX2 and AVX-512
// paths that must give the same pixels. The exports pick one set once; the tests and
// benchmarks call every set directly.
#include <cstdint>

#include "spriteblit/spriteblit.h"

namespace spriteblit {

// What a blit reads of the library state, passed in so that every set can be
// driven with any format and key.
struct Config {
  bool Is565 = false;
  uint16_t ColorKey16 = 0;
};

enum class Path { Scalar, Sse2, Avx2, Avx512 };

struct BlitSet {
  void (*Normal_Blt)(const Config&, uint16_t* dst, const uint16_t* src, int32_t dstPitch,
                     int32_t srcPitch, int32_t dstX, int32_t dstY, const fv_Rect* srcRect);
  void (*Clipper_Blt)(const Config&, int32_t dstW, int32_t dstH, uint16_t* dst, const uint16_t* src,
                      int32_t dstPitch, int32_t srcPitch, int32_t dstX, int32_t dstY,
                      const fv_Rect* srcRect);
  void (*Clipper_ColorKey_Blt)(const Config&, int32_t dstW, int32_t dstH, uint16_t* dst,
                               const uint16_t* src, int32_t dstPitch, int32_t srcPitch,
                               int32_t dstX, int32_t dstY, const fv_Rect* srcRect);
  void (*Clipper_Alpha_ColorKey_Blt)(const Config&, int32_t dstW, int32_t dstH, uint16_t* dst,
                                     const uint16_t* src, int32_t dstPitch, int32_t srcPitch,
                                     int32_t dstX, int32_t dstY, const fv_Rect* srcRect,
                                     uint32_t alpha);
  void (*Clipper_BlackAlpha_ColorKey_Blt)(const Config&, int32_t dstW, int32_t dstH, uint16_t* dst,
                                          const uint16_t* src, int32_t dstPitch, int32_t srcPitch,
                                          int32_t dstX, int32_t dstY, const fv_Rect* srcRect,
                                          uint32_t level);
  void (*Clipper_LightAlpha_ColorKey_Blt)(const Config&, int32_t dstW, int32_t dstH, uint16_t* dst,
                                          const uint16_t* src, int32_t dstPitch, int32_t srcPitch,
                                          int32_t dstX, int32_t dstY, const fv_Rect* srcRect,
                                          uint32_t gain);
  void (*Clipper_AlphaChannel_Blt)(const Config&, int32_t dstW, int32_t dstH, uint16_t* dst,
                                   const uint16_t* src, const uint8_t* alphaMap, int32_t dstPitch,
                                   int32_t srcPitch, int32_t dstX, int32_t dstY,
                                   const fv_Rect* srcRect);
  void (*Clipper_AlphaChannel_Blt2)(const Config&, int32_t dstW, int32_t dstH, uint16_t* dst,
                                    const uint16_t* src, const uint8_t* alphaMap, int32_t dstPitch,
                                    int32_t srcPitch, int32_t dstX, int32_t dstY,
                                    const fv_Rect* srcRect, uint32_t colour);
  void (*Clipper_Alpha_Fill)(const Config&, int32_t dstW, int32_t dstH, uint16_t* dst,
                             int32_t dstPitch, int32_t x, int32_t y, int32_t w, int32_t h,
                             uint32_t colour);
  void (*Reduce_Blt)(const Config&, uint16_t* dst, const uint16_t* src, int32_t dstPitch,
                     int32_t srcPitch, const fv_Rect* dstRect, const fv_Rect* srcRect);
  void (*Reduce_ColorKey_Blt)(const Config&, uint16_t* dst, const uint16_t* src, int32_t dstPitch,
                              int32_t srcPitch, const fv_Rect* dstRect, const fv_Rect* srcRect);
  // A run-length sprite (sprite_runs.h); neither the format nor the key plays
  // a part, as the encoding holds only opaque pixels.
  void (*Clipper_Runs_Blt)(const Config&, int32_t dstW, int32_t dstH, uint16_t* dst,
                           int32_t dstPitch, int32_t dstX, int32_t dstY, int32_t width,
                           int32_t height, const uint16_t* runs, uint32_t runsWords,
                           const uint32_t* rowOffsets);
  // The same sprite added to the destination at a level of 0..32.
  void (*Clipper_Runs_Add_Blt)(const Config&, int32_t dstW, int32_t dstH, uint16_t* dst,
                               int32_t dstPitch, int32_t dstX, int32_t dstY, int32_t width,
                               int32_t height, const uint16_t* runs, uint32_t runsWords,
                               const uint32_t* rowOffsets, uint32_t level);
};

// Whether this processor (and its operating system) can run the AVX2 set, and
// the AVX-512 set (which needs F, BW and VL).
bool CpuHasAvx2();
bool CpuHasAvx512();

// Whether this processor can run the set of a path.
bool Runs(Path path);

// "scalar", "sse2", "avx2", "avx512".
const char* PathName(Path path);

// The path named by requested when this processor runs it; otherwise (no name,
// an unknown one, or a path it cannot run) the fastest it runs: AVX-512, else
// AVX2, else SSE2.
Path ChoosePath(const char* requested);

// The path the exports use, chosen once: ChoosePath of the environment value
// SPRITEBLIT_PATH, so that a path can be forced for diagnosis.
Path BestPath();

// The set of a path; a path this processor cannot run gives the set of
// ChoosePath(nullptr).
const BlitSet& BlitsFor(Path path);

const BlitSet& ReferenceBlits();
const BlitSet& Sse2Blits();
const BlitSet& Avx2Blits();
const BlitSet& Avx512Blits();

}  // namespace spriteblit
