// The x86-64 baseline: eight pixels per 128-bit register.
#include <emmintrin.h>

#include "spriteblit/simd_blits.h"

namespace spriteblit {

namespace {

struct Sse2 {
  using T = __m128i;
  static constexpr int32_t kLanes = 8;
  static constexpr bool kMasked = false;

  static T Load(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const T*>(p)); }
  static void Store(uint8_t* p, T v) { _mm_storeu_si128(reinterpret_cast<T*>(p), v); }
  // Loads just eight bytes; interleaving with zero puts each in the low half of a lane, so 0x80
  // becomes 0x0080.
  static T LoadAlpha(const uint8_t* p) {
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const T*>(p)), _mm_setzero_si128());
  }
  static T Set(uint16_t v) { return _mm_set1_epi16(static_cast<short>(v)); }
  static T And(T a, T b) { return _mm_and_si128(a, b); }
  static T Or(T a, T b) { return _mm_or_si128(a, b); }
  static T Xor(T a, T b) { return _mm_xor_si128(a, b); }
  // Inverts the first operand, not the second: ~a & b.
  static T AndNot(T a, T b) { return _mm_andnot_si128(a, b); }
  static T Add(T a, T b) { return _mm_add_epi16(a, b); }
  static T Sub(T a, T b) { return _mm_sub_epi16(a, b); }
  static T Mul(T a, T b) { return _mm_mullo_epi16(a, b); }
  static T MulHigh(T a, T b) { return _mm_mulhi_epu16(a, b); }
  static T Min(T a, T b) { return _mm_min_epi16(a, b); }
  // Clamps where Add wraps: 0xFFF0 plus 0x20 gives 0xFFFF, not 0x0010.
  static T AddSat(T a, T b) { return _mm_adds_epu16(a, b); }
  static T SubSat(T a, T b) { return _mm_subs_epu16(a, b); }
  static T Eq(T a, T b) { return _mm_cmpeq_epi16(a, b); }
  // SSE2 has no blend instruction, so the choice is made bit by bit; a lane of m that is partly
  // set would mix a and b.
  static T Select(T m, T a, T b) {
    return _mm_or_si128(_mm_and_si128(m, a), _mm_andnot_si128(m, b));
  }
  // Sixteen byte bits fill only the low half of the int, hence 0xFFFF.
  static bool AllOnes(T v) { return _mm_movemask_epi8(v) == 0xFFFF; }
  template <int N>
  static T Shl(T v) {
    return _mm_slli_epi16(v, N);
  }
  template <int N>
  static T Shr(T v) {
    return _mm_srli_epi16(v, N);
  }
  // Repeats the sign bit: 0x8000 by 4 gives 0xF800, where Shr gives 0x0800.
  template <int N>
  static T Sar(T v) {
    return _mm_srai_epi16(v, N);
  }
};

}  // namespace

// Needs no processor check: Runs accepts this path unconditionally.
const BlitSet& Sse2Blits() {
  static constexpr BlitSet set = SimdBlits<Sse2>::Set();
  return set;
}

}  // namespace spriteblit
