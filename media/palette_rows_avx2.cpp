// The palette blit's row passes for AVX2, compiled with -mavx2 outside the
// batches.
#include <immintrin.h>

#include "media/palette_rows_kernel.h"

namespace {

// Sixteen pixels go through each 256-bit vector: a row of 40 takes two full vectors, then RowPass
// puts the last 8 through its padded one.
struct TAvx2Lanes {
  using V = __m256i;
  static constexpr size_t N = 16;
  static V Load(const uint16_t* p) { return _mm256_loadu_si256(reinterpret_cast<const V*>(p)); }
  static void Store(uint16_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<V*>(p), v); }
  static V Set1(uint16_t x) { return _mm256_set1_epi16(int16_t(x)); }
  static V And(V a, V b) { return _mm256_and_si256(a, b); }
  static V Or(V a, V b) { return _mm256_or_si256(a, b); }
  static V Add(V a, V b) { return _mm256_add_epi16(a, b); }
  static V Mul(V a, V b) { return _mm256_mullo_epi16(a, b); }
  static V Min(V a, V b) { return _mm256_min_epu16(a, b); }
  template <int Bits>
  static V Right(V a) {
    return _mm256_srli_epi16(a, Bits);
  }
  template <int Bits>
  static V Left(V a) {
    return _mm256_slli_epi16(a, Bits);
  }
  static V Select(V colour, V kept, V made) {
    // The blend works by bytes, but the compare sets both bytes of a 16-bit lane alike, so a pixel
    // is never split; kept comes second because set mask bits take the second operand.
    return _mm256_blendv_epi8(made, kept, _mm256_cmpeq_epi16(colour, _mm256_setzero_si256()));
  }
};

}  // namespace

void PaletteRowsAvx2(uint16_t* dst, const uint16_t* colours, size_t count,
                     const TPaletteRowOp& op) {
  RowPassOf<TAvx2Lanes>(dst, colours, count, op);
}
