// Thirty-two pixels per 512-bit register, with masked loads and stores: the
// end of a row is read and written under the mask of its pixels, and a keyed
// copy writes its opaque pixels alone. This file alone is built for AVX-512
// (F, BW and VL) and runs only where the processor reports them.
#include <immintrin.h>

#include "spriteblit/simd_blits.h"

namespace spriteblit {

namespace {

struct Avx512 {
  using T = __m512i;
  using Mask = __mmask32;
  static constexpr int32_t kLanes = 32;
  static constexpr bool kMasked = true;

  static T Load(const uint8_t* p) { return _mm512_loadu_si512(p); }
  static void Store(uint8_t* p, T v) { _mm512_storeu_si512(p, v); }
  static T LoadAlpha(const uint8_t* p) {
    return _mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)));
  }
  // n is 0 to 32.
  static Mask FirstN(int32_t n) {
    return _cvtu32_mask32(static_cast<uint32_t>((uint64_t{1} << n) - 1));
  }
  static T LoadWhere(const uint8_t* p, Mask m) { return _mm512_maskz_loadu_epi16(m, p); }
  static void StoreWhere(uint8_t* p, T v, Mask m) { _mm512_mask_storeu_epi16(p, m, v); }
  static T LoadAlphaWhere(const uint8_t* p, Mask m) {
    return _mm512_cvtepu8_epi16(_mm256_maskz_loadu_epi8(m, p));
  }
  static Mask NotEqual(T a, T b) { return _mm512_cmpneq_epi16_mask(a, b); }
  static T Set(uint16_t v) { return _mm512_set1_epi16(static_cast<short>(v)); }
  static T And(T a, T b) { return _mm512_and_si512(a, b); }
  static T Or(T a, T b) { return _mm512_or_si512(a, b); }
  static T Xor(T a, T b) { return _mm512_xor_si512(a, b); }
  static T AndNot(T a, T b) { return _mm512_andnot_si512(a, b); }
  static T Add(T a, T b) { return _mm512_add_epi16(a, b); }
  static T Sub(T a, T b) { return _mm512_sub_epi16(a, b); }
  static T Mul(T a, T b) { return _mm512_mullo_epi16(a, b); }
  static T MulHigh(T a, T b) { return _mm512_mulhi_epu16(a, b); }
  static T Min(T a, T b) { return _mm512_min_epi16(a, b); }
  static T AddSat(T a, T b) { return _mm512_adds_epu16(a, b); }
  static T SubSat(T a, T b) { return _mm512_subs_epu16(a, b); }
  template <int N>
  static T Shl(T v) {
    return _mm512_slli_epi16(v, N);
  }
  template <int N>
  static T Shr(T v) {
    return _mm512_srli_epi16(v, N);
  }
  template <int N>
  static T Sar(T v) {
    return _mm512_srai_epi16(v, N);
  }
};

}  // namespace

// The keyed scaling blit gathers its pixels one by one into a block that the
// vector then reads whole; for 32 lanes that read waits longer on the small
// stores before it than the AVX2 one does, which measures faster here. A
// run-length sprite's runs are short copies to any address, one or two a
// row: in a crowd of them two 256-bit moves a run beat a masked or a
// 512-bit one, which straddles two cache lines nearly always. Every
// processor with AVX-512 has AVX2.
const BlitSet& Avx512Blits() {
  static const BlitSet set = [] {
    BlitSet s = SimdBlits<Avx512>::Set();
    s.Reduce_ColorKey_Blt = Avx2Blits().Reduce_ColorKey_Blt;
    s.Clipper_Runs_Blt = Avx2Blits().Clipper_Runs_Blt;
    return s;
  }();
  return set;
}

}  // namespace spriteblit
