// Sixteen pixels per 256-bit register; this file alone is built for AVX2 and
// runs only where the processor reports it.
#include <immintrin.h>

#include "spriteblit/simd_blits.h"

namespace spriteblit {

namespace {

// Supplies SimdBlits with its vector operations: stateless functions on sixteen 16-bit lanes,
// under the names Sse2 also uses.
struct Avx2 {
  using T = __m256i;
  static constexpr int32_t kLanes = 16;
  static constexpr bool kMasked = false;

  static T Load(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const T*>(p)); }
  static void Store(uint8_t* p, T v) { _mm256_storeu_si256(reinterpret_cast<T*>(p), v); }
  // Reads sixteen bytes, one per pixel, and zero-extends each to a lane of 0..255.
  static T LoadAlpha(const uint8_t* p) {
    return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
  }
  static T Set(uint16_t v) { return _mm256_set1_epi16(static_cast<short>(v)); }
  static T And(T a, T b) { return _mm256_and_si256(a, b); }
  static T Or(T a, T b) { return _mm256_or_si256(a, b); }
  static T Xor(T a, T b) { return _mm256_xor_si256(a, b); }
  static T AndNot(T a, T b) { return _mm256_andnot_si256(a, b); }
  static T Add(T a, T b) { return _mm256_add_epi16(a, b); }
  static T Sub(T a, T b) { return _mm256_sub_epi16(a, b); }
  static T Mul(T a, T b) { return _mm256_mullo_epi16(a, b); }
  static T MulHigh(T a, T b) { return _mm256_mulhi_epu16(a, b); }
  // Compares as signed, so a lane of 0x8000 ranks below 0, while MulHigh, AddSat and SubSat are
  // unsigned.
  static T Min(T a, T b) { return _mm256_min_epi16(a, b); }
  static T AddSat(T a, T b) { return _mm256_adds_epu16(a, b); }
  static T SubSat(T a, T b) { return _mm256_subs_epu16(a, b); }
  static T Eq(T a, T b) { return _mm256_cmpeq_epi16(a, b); }
  // The blend takes its clear-mask operand first, hence b before a. It tests the top bit of each
  // mask byte, so lanes of m must be all ones or all zeros, as Eq yields.
  static T Select(T m, T a, T b) { return _mm256_blendv_epi8(b, a, m); }
  // One bit per byte makes 32 bits, so a full mask reads as -1.
  static bool AllOnes(T v) { return _mm256_movemask_epi8(v) == -1; }
  template <int N>
  static T Shl(T v) {
    return _mm256_slli_epi16(v, N);
  }
  template <int N>
  static T Shr(T v) {
    return _mm256_srli_epi16(v, N);
  }
  template <int N>
  static T Sar(T v) {
    return _mm256_srai_epi16(v, N);
  }
};

}  // namespace

// Avx512Blits copies two entries of this table.
const BlitSet& Avx2Blits() {
  static constexpr BlitSet set = SimdBlits<Avx2>::Set();
  return set;
}

}  // namespace spriteblit
