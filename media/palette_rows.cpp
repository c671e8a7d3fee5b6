/*
 * Chooses which row pass the palette blit uses on this processor and supplies the SSE2 one. The
 * choice sits in one static that PalettePathChoice fills on its first call, which
 * CurrentPalettePath and CurrentPaletteRowPass read and UsePalettePath overwrites. PalettePathRuns
 * is the gate for a requested path, since calling an AVX2 or AVX-512 pass on a processor without
 * it ends in an illegal instruction.
 */
#include "media/palette_rows.h"

#include <emmintrin.h>

#include "media/palette_rows_kernel.h"
#include "platform/code_paths.h"
#include "platform/environment.h"

namespace {

// SSE2 is every x86-64 processor's: this file needs no flag of its own.
struct TSse2Lanes {
  using V = __m128i;
  static constexpr size_t N = 8;
  // Unaligned loads and stores are needed because a row may start at any pixel, and RowPass's
  // padded arrays are aligned only for uint16_t.
  static V Load(const uint16_t* p) { return _mm_loadu_si128(reinterpret_cast<const V*>(p)); }
  static void Store(uint16_t* p, V v) { _mm_storeu_si128(reinterpret_cast<V*>(p), v); }
  static V Set1(uint16_t x) { return _mm_set1_epi16(int16_t(x)); }
  static V And(V a, V b) { return _mm_and_si128(a, b); }
  static V Or(V a, V b) { return _mm_or_si128(a, b); }
  static V Add(V a, V b) { return _mm_add_epi16(a, b); }
  static V Mul(V a, V b) { return _mm_mullo_epi16(a, b); }
  // The lanes hold small counts: the signed minimum is the unsigned one.
  static V Min(V a, V b) { return _mm_min_epi16(a, b); }
  template <int Bits>
  static V Right(V a) {
    return _mm_srli_epi16(a, Bits);
  }
  template <int Bits>
  static V Left(V a) {
    return _mm_slli_epi16(a, Bits);
  }
  static V Select(V colour, V kept, V made) {
    // SSE2 has no blend instruction, so the compare makes a mask: a lane with colour 0 becomes
    // 0xFFFF and takes kept, while colour 0x1234 gives 0 and takes made.
    const V zero = _mm_cmpeq_epi16(colour, _mm_setzero_si128());
    return _mm_or_si128(_mm_and_si128(zero, kept), _mm_andnot_si128(zero, made));
  }
};

bool CpuHas(TPalettePath path) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  __builtin_cpu_init();
  static const bool avx2 = __builtin_cpu_supports("avx2");
  // BW is required beside F because the 16-bit lane additions, products and shifts in TAvx512Lanes
  // belong to BW.
  static const bool avx512 =
      __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
  // Only the two AVX levels are asked here; a path other than Avx2 gets the AVX-512 answer.
  return path == TPalettePath::Avx2 ? avx2 : avx512;
#else
  (void)path;
  return false;
#endif
}

TPalettePath& PalettePathChoice() {
  static TPalettePath path = ChooseNamedPath(
      GetEnvironmentVariable("CLIENT_PALETTE_PATH").c_str(),
      {TPalettePath::Scalar, TPalettePath::Sse2, TPalettePath::Avx2, TPalettePath::Avx512},
      PalettePathName, PalettePathRuns);
  return path;
}

}  // namespace

void PaletteRowsSse2(uint16_t* dst, const uint16_t* colours, size_t count,
                     const TPaletteRowOp& op) {
  RowPassOf<TSse2Lanes>(dst, colours, count, op);
}

bool PalettePathRuns(TPalettePath path) {
  switch (path) {
    case TPalettePath::Scalar:
    case TPalettePath::Sse2:
      return true;
    case TPalettePath::Avx2:
    case TPalettePath::Avx512:
      return CpuHas(path);
  }
  // Reached only by a value outside the enumerators; it counts as a path that cannot run.
  return false;
}

const char* PalettePathName(TPalettePath path) {
  switch (path) {
    case TPalettePath::Scalar:
      return "scalar";
    case TPalettePath::Sse2:
      return "sse2";
    case TPalettePath::Avx2:
      return "avx2";
    case TPalettePath::Avx512:
      return "avx512";
  }
  return "";
}

TPalettePath CurrentPalettePath() {
  return PalettePathChoice();
}

void UsePalettePath(TPalettePath path) {
  PalettePathChoice() = PalettePathRuns(path)
                            ? path
                            : ChooseNamedPath(nullptr,
                                              {TPalettePath::Scalar, TPalettePath::Sse2,
                                               TPalettePath::Avx2, TPalettePath::Avx512},
                                              PalettePathName, PalettePathRuns);
}

TPaletteRowPass CurrentPaletteRowPass() {
  switch (PalettePathChoice()) {
    case TPalettePath::Sse2:
      return PaletteRowsSse2;
    case TPalettePath::Avx2:
      return PaletteRowsAvx2;
    case TPalettePath::Avx512:
      return PaletteRowsAvx512;
    default:
      return nullptr;
  }
}
