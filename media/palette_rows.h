#pragma once
// The colour modes of the palette blit, a row at a time: each destination
// pixel from itself and its paletted source colour, source colour 0 left out.
// One pass per processor level (SSE2, AVX2, AVX-512 BW), each giving exactly
// the pixels of the per-pixel reference; the blit takes the fastest the
// processor runs, unless CLIENT_PALETTE_PATH names another for diagnosis.
#include <cstddef>
#include <cstdint>

enum class TPalettePath : uint8_t { Scalar, Sse2, Avx2, Avx512 };
bool PalettePathRuns(TPalettePath path);
const char* PalettePathName(TPalettePath path);
// The path the blit takes, chosen on first use; UsePalettePath takes another
// from then on (a path this processor cannot run gives the fastest it can).
TPalettePath CurrentPalettePath();
void UsePalettePath(TPalettePath path);

// A row's colour pass: the mode (keyed, blend, add, tint of TPaletteBlitMode),
// the pixel format, the strength 0..31 and the tint in the format's fields.
struct TPaletteRowOp {
  uint8_t Mode = 0;
  bool Is565 = true;
  uint16_t T = 0;
  uint16_t TintR = 0, TintG = 0, TintB = 0;
};
using TPaletteRowPass = void (*)(uint16_t* dst, const uint16_t* colours, size_t count,
                                 const TPaletteRowOp& op);
// The pass of the current path; null on the per-pixel one.
TPaletteRowPass CurrentPaletteRowPass();

void PaletteRowsSse2(uint16_t* dst, const uint16_t* colours, size_t count, const TPaletteRowOp& op);
void PaletteRowsAvx2(uint16_t* dst, const uint16_t* colours, size_t count, const TPaletteRowOp& op);
void PaletteRowsAvx512(uint16_t* dst, const uint16_t* colours, size_t count,
                       const TPaletteRowOp& op);
