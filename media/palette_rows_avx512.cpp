// The palette blit's row passes for AVX-512 (F and BW), compiled with those
// flags outside the batches.
#include <immintrin.h>

#include "media/palette_rows_kernel.h"

namespace {

// Thirty-two pixels go through each 512-bit vector, so a row of 31 or fewer never enters RowPass's
// main loop and passes wholly through the padded vector.
struct TAvx512Lanes {
  using V = __m512i;
  static constexpr size_t N = 32;
  static V Load(const uint16_t* p) { return _mm512_loadu_si512(p); }
  static void Store(uint16_t* p, V v) { _mm512_storeu_si512(p, v); }
  static V Set1(uint16_t x) { return _mm512_set1_epi16(int16_t(x)); }
  static V And(V a, V b) { return _mm512_and_si512(a, b); }
  static V Or(V a, V b) { return _mm512_or_si512(a, b); }
  static V Add(V a, V b) { return _mm512_add_epi16(a, b); }
  static V Mul(V a, V b) { return _mm512_mullo_epi16(a, b); }
  static V Min(V a, V b) { return _mm512_min_epu16(a, b); }
  template <int Bits>
  static V Right(V a) {
    return _mm512_srli_epi16(a, Bits);
  }
  template <int Bits>
  static V Left(V a) {
    return _mm512_slli_epi16(a, Bits);
  }
  static V Select(V colour, V kept, V made) {
    // The compare gives a bit mask with one bit per pixel; a set bit, meaning colour 0, takes the
    // last operand, so made and kept must stay in this order.
    return _mm512_mask_blend_epi16(_mm512_cmpeq_epi16_mask(colour, _mm512_setzero_si512()), made,
                                   kept);
  }
};

}  // namespace

void PaletteRowsAvx512(uint16_t* dst, const uint16_t* colours, size_t count,
                       const TPaletteRowOp& op) {
  RowPassOf<TAvx512Lanes>(dst, colours, count, op);
}
