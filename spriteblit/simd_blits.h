#pragma once
// The fast blits, written once over a vector of 16-bit lanes V and built three
// times: by blit_sse2.cpp with 8 lanes, by blit_avx2.cpp with 16 and by
// blit_avx512.cpp with 32. Everything here has internal linkage, so that no
// function built for one instruction set can be merged into another build.
//
// V supplies: T, kLanes, kMasked, Load and Store of kLanes pixels, LoadAlpha
// (kLanes bytes widened to lanes), Set, And, Or, Xor, AndNot (~a & b), Add,
// Sub, Mul (low 16 bits), MulHigh (high 16 bits, unsigned), Min (signed),
// AddSat and SubSat (unsigned), and the shifts Shl<N>, Shr<N> (logical) and
// Sar<N> (arithmetic). A V without kMasked supplies Eq (a vector of all-ones
// lanes), AllOnes and Select (a's lanes where a mask's are all ones, b's
// elsewhere); a V with kMasked supplies Mask, FirstN (a mask of the
// first n lanes), LoadWhere, StoreWhere and LoadAlphaWhere (only the lanes of
// a mask; the others are neither read nor written) and NotEqual (a mask).
//
// Rows are walked kLanes pixels at a time. Without masks the last, partial
// group of a row is copied into a small local block (by CopyShortRow's fixed
// moves, not a call of the C library's copy), processed there and only its
// own pixels are copied back; with masks it is read and written under the
// mask of its pixels. Either way no byte outside the row's pixels is read or
// written.
#include <cstring>
#include <type_traits>

#include "spriteblit/blit_set.h"
#include "spriteblit/clip.h"
#include "spriteblit/sprite_runs.h"

namespace spriteblit {
namespace {

// Contiguous opaque blocks up to this many bytes are copied as one row here;
// larger ones go to the C library, whose string move is faster from about
// here on than any loop of registers.
constexpr size_t kSmallBlock = 4096;

// A whole group of kLanes pixels.
template <class V>
struct WholeGroup {
  static typename V::T Load(const uint8_t* p) { return V::Load(p); }
  static void Store(uint8_t* p, typename V::T v) { V::Store(p, v); }
  static typename V::T LoadAlpha(const uint8_t* p) { return V::LoadAlpha(p); }
  template <class M>
  static M Within(M m) {
    return m;
  }
};

// The first pixels of a group, under a mask: the end of a row.
template <class V>
struct FirstPixels {
  typename V::Mask mask;

  typename V::T Load(const uint8_t* p) const { return V::LoadWhere(p, mask); }
  void Store(uint8_t* p, typename V::T v) const { V::StoreWhere(p, v, mask); }
  typename V::T LoadAlpha(const uint8_t* p) const { return V::LoadAlphaWhere(p, mask); }
  typename V::Mask Within(typename V::Mask m) const { return m & mask; }
};

// Rows of n bytes, 2 <= n < Below, one register of the paths without masks
// (at most 32 bytes; an even count, as rows are whole pixels): two
// overlapping moves of the largest power of two not above n.
// Constant-size memcpy compiles to plain loads and stores, no call.
template <size_t Below>
inline void CopyShortRow(uint8_t* dst, const uint8_t* src, size_t n) {
  auto both = [&](auto size) {
    constexpr size_t k = decltype(size)::value;
    uint8_t head[k], tail[k];
    std::memcpy(head, src, k);
    std::memcpy(tail, src + n - k, k);
    std::memcpy(dst, head, k);
    std::memcpy(dst + n - k, tail, k);
  };
  if (Below > 16 && n >= 16)
    both(std::integral_constant<size_t, 16>{});
  else if (n >= 8)
    both(std::integral_constant<size_t, 8>{});
  else if (n >= 4)
    both(std::integral_constant<size_t, 4>{});
  else
    both(std::integral_constant<size_t, 2>{});
}

template <class V, class Op>
void WalkRows(uint8_t* dst, int32_t dstPitch, const uint8_t* src, int32_t srcPitch,
              const uint8_t* alpha, int32_t alphaPitch, int32_t width, int32_t height,
              const Op& op) {
  constexpr int32_t lanes = V::kLanes;
  const int32_t whole = width - width % lanes;
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < whole; x += lanes)
      op(WholeGroup<V>{}, dst + 2 * x, src ? src + 2 * x : nullptr, alpha ? alpha + x : nullptr);
    if (whole < width) {
      const int32_t x = whole;
      if constexpr (V::kMasked) {
        op(FirstPixels<V>{V::FirstN(width - x)}, dst + 2 * x, src ? src + 2 * x : nullptr,
           alpha ? alpha + x : nullptr);
      } else {
        const size_t n = static_cast<size_t>(width - x);
        alignas(32) uint8_t d[2 * lanes] = {};
        alignas(32) uint8_t s[2 * lanes] = {};
        alignas(32) uint8_t a[2 * lanes] = {};
        CopyShortRow<2 * lanes>(d, dst + 2 * x, 2 * n);
        if (src) CopyShortRow<2 * lanes>(s, src + 2 * x, 2 * n);
        if (alpha) std::memcpy(a, alpha + x, n);
        op(WholeGroup<V>{}, d, s, a);
        CopyShortRow<2 * lanes>(dst + 2 * x, d, 2 * n);
      }
    }
    dst += dstPitch;
    if (src) src += srcPitch;
    if (alpha) alpha += alphaPitch;
  }
}

template <class V, bool Is565>
struct Channels {
  using T = typename V::T;
  static constexpr int kRedShift = Is565 ? 11 : 10;
  T r, g, b;

  static Channels Split(T p) {
    return {V::template Shr<kRedShift>(p), V::And(V::template Shr<5>(p), V::Set(Is565 ? 63 : 31)),
            V::And(p, V::Set(31))};
  }

  T Join() const { return V::Or(V::Or(V::template Shl<kRedShift>(r), V::template Shl<5>(g)), b); }
};

// n bytes, K to 2K registers, as K registers from the start and K that end
// at the end, all read before any is written and written in the order of
// their addresses (which measured faster than head, tail, head, tail), so
// that such a copy costs no loop. They overlap when n is short of 2K
// registers, writing those bytes twice with the same value but nothing
// outside the n. Rows longer than two registers measure faster with the
// aligned stores of CopyRow than with more unaligned ones from both ends.
template <class V, size_t K>
[[gnu::always_inline]] inline void CopyFromBothEnds(uint8_t* dst, const uint8_t* src, size_t n) {
  constexpr size_t r = 2 * V::kLanes;
  typename V::T head[K], tail[K];
  for (size_t i = 0; i < K; ++i) head[i] = V::Load(src + i * r);
  for (size_t i = 0; i < K; ++i) tail[i] = V::Load(src + n - (K - i) * r);
  for (size_t i = 0; i < K; ++i) V::Store(dst + i * r, head[i]);
  for (size_t i = 0; i < K; ++i) V::Store(dst + n - (K - i) * r, tail[i]);
}

// One row of more than two registers, n bytes: a first group, then groups
// four at a time from where the destination is aligned to a whole register,
// then one last group that ends at the row's end. The groups overlap, writing
// some bytes twice with the same value but nothing outside the row.
template <class V>
[[gnu::always_inline]] inline void CopyRow(uint8_t* dst, const uint8_t* src, size_t n) {
  constexpr size_t r = 2 * V::kLanes;
  V::Store(dst, V::Load(src));
  size_t i = r - reinterpret_cast<uintptr_t>(dst) % r;
  for (; i + 4 * r <= n; i += 4 * r) {
    const auto a = V::Load(src + i), b = V::Load(src + i + r);
    const auto c = V::Load(src + i + 2 * r), d = V::Load(src + i + 3 * r);
    V::Store(dst + i, a);
    V::Store(dst + i + r, b);
    V::Store(dst + i + 2 * r, c);
    V::Store(dst + i + 3 * r, d);
  }
  for (; i + r <= n; i += r) V::Store(dst + i, V::Load(src + i));
  if (i < n) V::Store(dst + n - r, V::Load(src + n - r));
}

// The rows of one width class: the class is chosen once per blit, so the row
// loop itself holds no test of the width.
template <class Copy>
[[gnu::always_inline]] inline void EachRow(uint8_t* dst, int32_t dstPitch, const uint8_t* src,
                                           int32_t srcPitch, size_t n, int32_t height, Copy copy) {
  for (int32_t y = 0; y < height; ++y, dst += dstPitch, src += srcPitch) copy(dst, src, n);
}

// Opaque rows of n bytes, by width class. Rows narrower than a register are
// copied under a mask where the processor has masked stores.
template <class V>
void CopyRowsOf(uint8_t* dst, int32_t dstPitch, const uint8_t* src, int32_t srcPitch, size_t n,
                int32_t height) {
  constexpr size_t r = 2 * V::kLanes;
  if (n < r) {
    if constexpr (V::kMasked) {
      const auto first = V::FirstN(static_cast<int32_t>(n / 2));
      EachRow(dst, dstPitch, src, srcPitch, n, height,
              [first](uint8_t* d, const uint8_t* s, size_t) {
                V::StoreWhere(d, V::LoadWhere(s, first), first);
              });
    } else {
      EachRow(dst, dstPitch, src, srcPitch, n, height,
              [](uint8_t* d, const uint8_t* s, size_t m) { CopyShortRow<r>(d, s, m); });
    }
  } else if (n <= 2 * r) {
    EachRow(dst, dstPitch, src, srcPitch, n, height,
            [](uint8_t* d, const uint8_t* s, size_t m) { CopyFromBothEnds<V, 1>(d, s, m); });
  } else {
    EachRow(dst, dstPitch, src, srcPitch, n, height,
            [](uint8_t* d, const uint8_t* s, size_t m) { CopyRow<V>(d, s, m); });
  }
}

// Opaque rows. Rows that follow each other without a gap in both buffers (a
// whole frame buffer, say) are one block: up to kSmallBlock bytes one row
// here, beyond that the C library's copy, or its move where the two blocks
// overlap (the sanitizers' move goes byte by byte, their copy does not).
template <class V>
void CopyRows(uint8_t* dst, int32_t dstPitch, const uint8_t* src, int32_t srcPitch, int32_t width,
              int32_t height) {
  const size_t n = 2 * static_cast<size_t>(width);
  if (dstPitch == srcPitch && static_cast<size_t>(srcPitch) == n) {
    const size_t block = static_cast<size_t>(height) * n;
    const uintptr_t d = reinterpret_cast<uintptr_t>(dst), s = reinterpret_cast<uintptr_t>(src);
    if (block <= kSmallBlock)
      CopyRowsOf<V>(dst, 0, src, 0, block, 1);
    else if (d + block <= s || s + block <= d)
      std::memcpy(dst, src, block);
    else
      std::memmove(dst, src, block);
    return;
  }
  CopyRowsOf<V>(dst, dstPitch, src, srcPitch, n, height);
}

// One run of n opaque bytes (an even count, 0 included): up to a register
// under one mask where there are masks, below a register by two overlapping
// moves without. With 16-byte registers, runs of up to eight are copied from
// both ends with no loop: two, four or eight moves, half of them ending at
// the run's end (the runs of a figure's layers are mostly of two to eight;
// this measured a tenth faster there than the loop, and slower with 32-byte
// registers, whose loop takes half the turns). Beyond that, and on the other
// paths, one register at a time and one that ends at the run's end (two a
// turn measured slower). Only the run's own bytes are read and written.
template <class V>
[[gnu::always_inline]] inline void CopyRun(uint8_t* dst, const uint16_t* run, size_t n) {
  constexpr size_t r = 2 * V::kLanes;
  const uint8_t* src = reinterpret_cast<const uint8_t*>(run);
  if (n <= r) {
    if constexpr (V::kMasked) {
      const auto first = V::FirstN(static_cast<int32_t>(n / 2));
      V::StoreWhere(dst, V::LoadWhere(src, first), first);
      return;
    } else if (n < r) {
      if (n != 0) CopyShortRow<r>(dst, src, n);
      return;
    }
  }
  if constexpr (!V::kMasked && r == 16) {
    if (n <= 2 * r) {
      CopyFromBothEnds<V, 1>(dst, src, n);
      return;
    }
    if (n <= 4 * r) {
      CopyFromBothEnds<V, 2>(dst, src, n);
      return;
    }
    if (n <= 8 * r) {
      CopyFromBothEnds<V, 4>(dst, src, n);
      return;
    }
  }
  for (size_t i = 0; i + r < n; i += r) V::Store(dst + i, V::Load(src + i));
  V::Store(dst + n - r, V::Load(src + n - r));
}

// A piece that only a lying record or a run past the drawn columns makes:
// drawn by a call, so that the walk's own loop holds one copy of the run's
// drawing, which keeps the code that runs for every run small.
template <class RunOp>
[[gnu::noinline, gnu::cold]] void DrawOutOfLine(const RunOp& op, uint8_t* d, const uint16_t* s,
                                                size_t n) {
  op(d, s, n);
}

// Where a run of `length` pixels at column x, its pixels from word p on,
// meets the words there are and the columns [left, right): the pixels the
// words hold (`there`, short of length when they end first) and the drawn
// columns [from, to).
struct RunCut {
  size_t there, from, to;
};
[[gnu::always_inline]] inline RunCut CutRun(size_t p, size_t x, size_t length, size_t words,
                                            size_t left, size_t right) {
  const size_t there = p + length > words ? words - p : length;
  return {there, x > left ? x : left, x + there < right ? x + there : right};
}

// A keyed span whose length word was read, its key at word p: drawn where it
// meets the columns [left, right) as the walk below draws a run (its pixels
// from p + 1 on). Returns the word after it, or 0 where the walk ends (a key
// or pixels past the words). A call of its own, for the reason of
// DrawOutOfLine: the plain runs' loop stays as small as it was.
template <class SpanOp>
[[gnu::noinline]] size_t DrawKeyedSpan(uint8_t* row, const uint16_t* runs, size_t words, size_t p,
                                       size_t x, size_t length, size_t left, size_t right,
                                       const SpanOp& span) {
  if (p >= words) return 0;
  const uint16_t key = runs[p++];
  const RunCut c = CutRun(p, x, length, words, left, right);
  if (c.from < c.to)
    span(row + 2 * (c.from - left), runs + p + (c.from - x), 2 * (c.to - c.from), key);
  return c.there < length ? 0 : p + length;
}

// The runs from word `at` on, drawn where they meet the rows [0, rows) and
// the columns [left, right) of the drawn block, whose pixel (0, 0) is at
// `corner` (a run's row and start are the sprite's own, `top` and `left`
// taken off): op(destination, pixels, bytes) draws each piece of a plain
// run, span(destination, pixels, bytes, key) each piece of a keyed span.
// Each run is its row, its start, its length (with kKeyedSpan, a span's key
// follows) and its pixels; the runs of one row follow each other, and the
// rows each other, so that the walk goes on from row to row with no turn of
// a loop per row, and the one load each run's place waits for is the length
// before it. The walk ends at the first run of a row outside the drawn rows,
// and at one that reaches past the words there are, which is cut there; a
// run is cut at the drawn columns. Without a left clip (Left false, left 0)
// a plain run is drawn whole, and the cuts stay out of that walk.
template <class V, bool Left, class RunOp, class SpanOp>
[[gnu::always_inline]] inline void RunsWalk(uint8_t* corner, ptrdiff_t pitch, const uint16_t* runs,
                                            size_t words, size_t at, size_t top, size_t rows,
                                            size_t left, size_t right, const RunOp& op,
                                            const SpanOp& span) {
  // The words and offsets are 32-bit, so none of these sums can wrap.
  for (size_t p = at; p + 3 <= words;) {
    const size_t y = runs[p] - top, x = runs[p + 1], length = runs[p + 2];
    p += 3;
    // A row above the first drawn one wraps round to a large number.
    if (y >= rows) return;
    uint8_t* row = corner + static_cast<ptrdiff_t>(y) * pitch;
    if (length & kKeyedSpan) {
      p = DrawKeyedSpan(row, runs, words, p, x, length & kRunsMaxLength, left, right, span);
      if (p == 0) return;
      continue;
    }
    if constexpr (Left) {
      const RunCut c = CutRun(p, x, length, words, left, right);
      if (c.from < c.to)
        op(row + 2 * (c.from - left), runs + p + (c.from - x), 2 * (c.to - c.from));
      if (c.there < length) return;
    } else {
      if ((p + length > words) | (x + length > right)) [[unlikely]] {
        const size_t there = p + length > words ? words - p : length;
        if (x < right)
          DrawOutOfLine(op, row + 2 * x, runs + p, 2 * (x + there < right ? there : right - x));
        if (there < length) return;
      } else {
        op(row + 2 * x, runs + p, 2 * length);
      }
    }
    p += length;
  }
}

// The walk of a sprite cut on the left, a call of its own, for the reason of
// DrawOutOfLine: a sprite at the destination's left edge is the rarer case.
template <class V, class RunOp, class SpanOp>
[[gnu::noinline]] void LeftClippedWalk(uint8_t* corner, ptrdiff_t pitch, const uint16_t* runs,
                                       size_t words, size_t at, size_t top, size_t rows,
                                       size_t left, size_t right, const RunOp& op,
                                       const SpanOp& span) {
  RunsWalk<V, true>(corner, pitch, runs, words, at, top, rows, left, right, op, span);
}

// A run-length sprite: the runs of the visible rows are drawn by op where
// they meet the drawn columns, so key pixels cost nothing. The walk starts at
// the first visible row's offset; the record is trusted no further than
// runsWords, and the drawn columns end at the sprite's width at most.
template <class V, class RunOp, class SpanOp>
void RunsBlt(int32_t dstW, int32_t dstH, uint16_t* dst, int32_t dstPitch, int32_t dstX,
             int32_t dstY, int32_t width, int32_t height, const uint16_t* runs, uint32_t runsWords,
             const uint32_t* rowOffsets, const RunOp& op, const SpanOp& span) {
  DrawnBlock b;
  if (runs == nullptr || rowOffsets == nullptr ||
      !ClipToDestination(dstW, dstH, dstX, dstY, fv_Rect{0, 0, width, height}, b))
    return;
  // The drawn columns in the sprite's own, [left, right).
  const size_t left = static_cast<size_t>(b.srcX);
  const size_t right = left + static_cast<size_t>(b.width);
  uint8_t* corner = PixelAt(dst, dstPitch, b.dstX, b.dstY);
  const size_t top = static_cast<size_t>(b.srcY), rows = static_cast<size_t>(b.height);
  const size_t at = rowOffsets[top];
  if (left == 0)
    RunsWalk<V, false>(corner, dstPitch, runs, runsWords, at, top, rows, 0, right, op, span);
  else
    LeftClippedWalk<V>(corner, dstPitch, runs, runsWords, at, top, rows, left, right, op, span);
}

template <class V>
struct TakeSource {
  typename V::T operator()(typename V::T s, typename V::T) const { return s; }
};

// Leaves the destination where the source is the key. With masked stores
// only the other pixels are written, a group of nothing but key pixels is
// skipped without touching the destination, and a plain copy does not read
// the destination at all. Without masks a plain copy skips such a group too,
// and so does a blend of eight lanes; a blend of sixteen writes every group,
// its key pixels with the destination's own values: around a figure whole-key
// groups and the others alternate within every row, and the processor's guess
// of which comes next, often wrong, costs more than blending the groups it
// would skip (with eight lanes the blend of a group costs about as much as the
// wrong guesses). Leaving out only the key groups at either end of a row,
// found without a branch per group, costs more still: the number of groups
// drawn changes from row to row, and the end of the loop is guessed wrong
// about once a row.
template <class V, class Blend>
struct KeyedOp {
  typename V::T key;
  Blend blend;

  template <class Group>
  void operator()(const Group& g, uint8_t* d, const uint8_t* s, const uint8_t*) const {
    const auto sv = g.Load(s);
    if constexpr (V::kMasked) {
      const auto opaque = g.Within(V::NotEqual(sv, key));
      if (!opaque) return;
      if constexpr (std::is_same_v<Blend, TakeSource<V>>)
        V::StoreWhere(d, sv, opaque);
      else
        V::StoreWhere(d, blend(sv, V::LoadWhere(d, opaque)), opaque);
    } else {
      const auto transparent = V::Eq(sv, key);
      if constexpr (std::is_same_v<Blend, TakeSource<V>> || V::kLanes < 16)
        if (V::AllOnes(transparent)) return;
      const auto dv = g.Load(d);
      g.Store(d, V::Select(transparent, dv, blend(sv, dv)));
    }
  }
};

// A run of n bytes worked a group at a time. Where there are masks, and below
// a register, it is one row of the rows' walk with op, whose tail touches no
// byte past the run. Otherwise work(i, destination) gives the group at byte
// i, and the last register's worth is worked from the destination as it was,
// before the groups before it are stored, and stored after them, so that the
// pixels the two share are worked once.
template <class V, class Op, class Work>
[[gnu::always_inline]] inline void WorkRun(uint8_t* d, const uint8_t* s, size_t n, const Op& op,
                                           const Work& work) {
  constexpr size_t r = 2 * V::kLanes;
  if constexpr (!V::kMasked) {
    if (n >= r) {
      const auto last = work(n - r, V::Load(d + n - r));
      for (size_t i = 0; i + r < n; i += r) V::Store(d + i, work(i, V::Load(d + i)));
      V::Store(d + n - r, last);
      return;
    }
  }
  WalkRows<V>(d, 0, s, 0, nullptr, 0, static_cast<int32_t>(n / 2), 1, op);
}

// A keyed span of n bytes: its pixels worked as the keyed blits work them,
// its key pixels left (with masks, only the others are written).
template <class V, class Blend>
[[gnu::always_inline]] inline void KeyedSpan(uint8_t* d, const uint16_t* run, size_t n,
                                             uint16_t key, const Blend& blend) {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(run);
  const KeyedOp<V, Blend> op{V::Set(key), blend};
  if constexpr (V::kMasked) {
    WalkRows<V>(d, 0, s, 0, nullptr, 0, static_cast<int32_t>(n / 2), 1, op);
  } else {
    WorkRun<V>(d, s, n, op, [&](size_t i, typename V::T dv) {
      const auto sv = V::Load(s + i);
      return V::Select(V::Eq(sv, op.key), dv, blend(sv, dv));
    });
  }
}

// Cd + ((Cs - Cd + 64) * a) div 256 - a div 4 in each channel, for a of 1 to
// 255. A channel's result always lies between Cs and Cd, so the pixel is the
// destination with each channel's change added in its place, where the
// changes' common - a div 4 is one constant. (t * a) div 256 is the high word
// of t * (a << 8), and for the green, taken in place as t << 5, of
// (t << 5) * (a << 3).
template <class V, bool Is565>
struct AlphaBlend {
  using T = typename V::T;
  static constexpr int kRedShift = Is565 ? 11 : 10;
  T byA, greenByA, bias, greenBias, greenMask, blueMask, drop;

  static AlphaBlend Make(uint32_t a) {
    const uint32_t q = a / 4;
    return {V::Set(static_cast<uint16_t>(a << 8)),
            V::Set(static_cast<uint16_t>(a << 3)),
            V::Set(64),
            V::Set(64 << 5),
            V::Set(Is565 ? 0x07E0 : 0x03E0),
            V::Set(31),
            V::Set(static_cast<uint16_t>(q * ((1u << kRedShift) + 32 + 1)))};
  }

  T operator()(T s, T d) const {
    const T r = V::MulHigh(
        V::Add(V::Sub(V::template Shr<kRedShift>(s), V::template Shr<kRedShift>(d)), bias), byA);
    const T g =
        V::MulHigh(V::Add(V::Sub(V::And(s, greenMask), V::And(d, greenMask)), greenBias), greenByA);
    const T b = V::MulHigh(V::Add(V::Sub(V::And(s, blueMask), V::And(d, blueMask)), bias), byA);
    return V::Sub(
        V::Add(V::Add(d, V::template Shl<kRedShift>(r)), V::Add(V::template Shl<5>(g), b)), drop);
  }
};

// The blend at a of 128 is the average of each channel rounded down:
// (Cs and Cd) + (Cs xor Cd) div 2, taken over the whole pixel with the low
// bit of every channel cleared before the shift.
template <class V, bool Is565>
struct HalfBlend {
  using T = typename V::T;
  T keep;

  static HalfBlend Make() { return {V::Set(Is565 ? 0xF7DE : 0xFBDE)}; }

  T operator()(T s, T d) const {
    return V::Add(V::And(s, d), V::template Shr<1>(V::And(V::Xor(s, d), keep)));
  }
};

// max(0, Cd + (Cs * k) div 32 - drop): drop is k, or 2k for the 6-bit green.
template <class V, bool Is565>
struct DarkBlend {
  using T = typename V::T;
  using C = Channels<V, Is565>;
  T k, greenDrop;

  T operator()(T s, T d) const {
    const C cs = C::Split(s), cd = C::Split(d);
    auto channel = [this](T c, T e, T drop) {
      return V::SubSat(V::Add(e, V::template Shr<5>(V::Mul(c, k))), drop);
    };
    return C{channel(cs.r, cd.r, k), channel(cs.g, cd.g, greenDrop), channel(cs.b, cd.b, k)}.Join();
  }
};

// The saturating word addition: each destination field is moved to the top of
// the word, the scaled source added with saturation, and the field read back,
// the next lower field taking part as a carry.
template <class V, bool Is565>
struct LightBlend {
  using T = typename V::T;
  using C = Channels<V, Is565>;
  static constexpr int kRedToTop = Is565 ? 0 : 1;
  T a, cap5, capGreen;

  T operator()(T s, T d) const {
    const C cs = C::Split(s);
    const T red = V::template Shr<11>(V::AddSat(V::template Shl<kRedToTop>(d),
                                                V::template Shl<6>(V::Min(V::Mul(cs.r, a), cap5))));
    T green;
    if constexpr (Is565)
      green = V::template Shr<10>(
          V::AddSat(V::template Shl<5>(d), V::template Shl<5>(V::Min(V::Mul(cs.g, a), capGreen))));
    else
      green = V::template Shr<11>(
          V::AddSat(V::template Shl<6>(d), V::template Shl<6>(V::Min(V::Mul(cs.g, a), cap5))));
    const T blue = V::template Shr<11>(
        V::AddSat(V::template Shl<11>(d), V::template Shl<6>(V::Min(V::Mul(cs.b, a), cap5))));
    return C{red, green, blue}.Join();
  }
};

// Cd + (Cs * k) div 32, held at the channel's maximum; no term reaches 2^15,
// so the signed minimum serves.
template <class V, bool Is565>
struct AddBlend {
  using T = typename V::T;
  using C = Channels<V, Is565>;
  T k, cap5, capGreen;

  T operator()(T s, T d) const {
    const C cs = C::Split(s), cd = C::Split(d);
    auto channel = [this](T c, T e, T cap) {
      return V::Min(V::Add(e, V::template Shr<5>(V::Mul(c, k))), cap);
    };
    return C{channel(cs.r, cd.r, cap5), channel(cs.g, cd.g, capGreen), channel(cs.b, cd.b, cap5)}
        .Join();
  }
};

// Every pixel of a group blended: a run holds opaque pixels only.
template <class V, class Blend>
struct EveryPixelOp {
  Blend blend;

  template <class Group>
  void operator()(const Group& g, uint8_t* d, const uint8_t* s, const uint8_t*) const {
    g.Store(d, blend(g.Load(s), g.Load(d)));
  }
};

// Cd + ((Cs - Cd) * alpha) div 32, the division an arithmetic shift.
template <class V>
typename V::T MapChannel(typename V::T cs, typename V::T cd, typename V::T alpha) {
  return V::Add(cd, V::template Sar<5>(V::Mul(V::Sub(cs, cd), alpha)));
}

// The source tinted toward a colour: (Cs * w + c') div 32.
template <class V, bool Is565>
struct Tint {
  using T = typename V::T;
  using C = Channels<V, Is565>;
  T weight, r, g, b;

  C operator()(const C& s) const {
    return {V::template Shr<5>(V::Add(V::Mul(s.r, weight), r)),
            V::template Shr<5>(V::Add(V::Mul(s.g, weight), g)),
            V::template Shr<5>(V::Add(V::Mul(s.b, weight), b))};
  }
};

template <class V, bool Is565>
struct NoTint {
  Channels<V, Is565> operator()(const Channels<V, Is565>& s) const { return s; }
};

template <class V, bool Is565, class TintOp>
struct MapOp {
  using C = Channels<V, Is565>;
  TintOp tint;

  template <class Group>
  void operator()(const Group& g, uint8_t* d, const uint8_t* s, const uint8_t* a) const {
    const auto alpha = g.LoadAlpha(a);
    const C cs = tint(C::Split(g.Load(s)));
    const C cd = C::Split(g.Load(d));
    g.Store(d, C{MapChannel<V>(cs.r, cd.r, alpha), MapChannel<V>(cs.g, cd.g, alpha),
                 MapChannel<V>(cs.b, cd.b, alpha)}
                   .Join());
  }
};

// The fill's source is one pixel, so Cs + 64 is prepared once per channel.
template <class V, bool Is565>
struct FillOp {
  using T = typename V::T;
  using C = Channels<V, Is565>;
  C biasedSource;
  T a, quarter;

  template <class Group>
  void operator()(const Group& g, uint8_t* d, const uint8_t*, const uint8_t*) const {
    const C cd = C::Split(g.Load(d));
    auto channel = [this](T cs64, T c) {
      return V::Sub(V::Add(c, V::template Shr<8>(V::Mul(V::Sub(cs64, c), a))), quarter);
    };
    g.Store(d, C{channel(biasedSource.r, cd.r), channel(biasedSource.g, cd.g),
                 channel(biasedSource.b, cd.b)}
                   .Join());
  }
};

// Walks the block that the clip leaves, with an op chosen per pixel format.
template <class V, class MakeOp>
void DrawClipped(const Config& cfg, int32_t dstW, int32_t dstH, uint16_t* dst, const uint16_t* src,
                 const uint8_t* alphaMap, int32_t dstPitch, int32_t srcPitch, int32_t dstX,
                 int32_t dstY, const fv_Rect* srcRect, MakeOp makeOp) {
  DrawnBlock b;
  if (srcRect == nullptr || !ClipToDestination(dstW, dstH, dstX, dstY, *srcRect, b)) return;
  uint8_t* d = PixelAt(dst, dstPitch, b.dstX, b.dstY);
  const uint8_t* s = PixelAt(src, srcPitch, b.srcX, b.srcY);
  const int32_t mapPitch = srcPitch / 2;
  const uint8_t* a =
      alphaMap ? alphaMap + static_cast<ptrdiff_t>(b.srcY) * mapPitch + b.srcX : nullptr;
  if (cfg.Is565)
    WalkRows<V>(d, dstPitch, s, srcPitch, a, mapPitch, b.width, b.height, makeOp(std::true_type{}));
  else
    WalkRows<V>(d, dstPitch, s, srcPitch, a, mapPitch, b.width, b.height,
                makeOp(std::false_type{}));
}

// Local helpers rather than std::min: a shared inline function built here for
// AVX2 could be picked by the linker for the SSE2 build too.
uint32_t Clamp16(uint32_t value, uint32_t limit) {
  return (value & 0xFFFF) < limit ? value & 0xFFFF : limit;
}

// Column or row positions of the scaling blits, stepped with integers only:
// position i is ((2i + 1) * source) div (2 * destination).
struct Stepper {
  int64_t pos, error, step, increment, twice;

  Stepper(int64_t source, int64_t destination)
      : pos(source / (2 * destination)),
        error(source % (2 * destination)),
        step(source / destination),
        increment((2 * source) % (2 * destination)),
        twice(2 * destination) {}

  void Next() {
    error += increment;
    pos += step;
    if (error >= twice) {
      error -= twice;
      ++pos;
    }
  }
};

template <class V, bool Keyed>
void GatherRow(uint8_t* d, const uint8_t* s, const ptrdiff_t* cols, int32_t n, uint16_t key) {
  if constexpr (!Keyed) {
    for (int32_t i = 0; i < n; ++i) std::memcpy(d + 2 * i, s + cols[i], 2);
  } else {
    constexpr int32_t lanes = V::kLanes;
    const auto keyv = V::Set(key);
    const KeyedOp<V, TakeSource<V>> op{keyv, {}};
    int32_t i = 0;
    alignas(32) uint8_t gathered[2 * lanes] = {};
    for (; i + lanes <= n; i += lanes) {
      for (int32_t l = 0; l < lanes; ++l) std::memcpy(gathered + 2 * l, s + cols[i + l], 2);
      op(WholeGroup<V>{}, d + 2 * i, gathered, nullptr);
    }
    if (i < n) {
      const size_t rest = static_cast<size_t>(n - i);
      for (size_t l = 0; l < rest; ++l) std::memcpy(gathered + 2 * l, s + cols[i + l], 2);
      if constexpr (V::kMasked) {
        op(FirstPixels<V>{V::FirstN(n - i)}, d + 2 * i, gathered, nullptr);
      } else {
        alignas(32) uint8_t block[2 * lanes] = {};
        std::memcpy(block, d + 2 * i, 2 * rest);
        op(WholeGroup<V>{}, block, gathered, nullptr);
        std::memcpy(d + 2 * i, block, 2 * rest);
      }
    }
  }
}

// The destination is done in strips of up to kStrip columns, whose source
// columns are stepped once and kept in a table for all the rows of the strip.
template <class V, bool Keyed>
void Reduce(const Config& cfg, uint16_t* dst, const uint16_t* src, int32_t dstPitch,
            int32_t srcPitch, const fv_Rect* dstRect, const fv_Rect* srcRect) {
  if (dstRect == nullptr || srcRect == nullptr) return;
  const int64_t sw = int64_t{srcRect->right} - srcRect->left;
  const int64_t sh = int64_t{srcRect->bottom} - srcRect->top;
  const int64_t dw = int64_t{dstRect->right} - dstRect->left;
  const int64_t dh = int64_t{dstRect->bottom} - dstRect->top;
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
  const uint8_t* s0 = PixelAt(src, srcPitch, srcRect->left, srcRect->top);
  uint8_t* d0 = PixelAt(dst, dstPitch, dstRect->left, dstRect->top);
  constexpr int64_t kStrip = 1024;
  ptrdiff_t cols[kStrip];
  Stepper column(sw, dw);
  for (int64_t c0 = 0; c0 < dw; c0 += kStrip) {
    const int32_t n = static_cast<int32_t>(Smaller64(kStrip, dw - c0));
    for (int32_t i = 0; i < n; ++i, column.Next()) cols[i] = static_cast<ptrdiff_t>(2 * column.pos);
    Stepper row(sh, dh);
    int64_t previous = -1;
    for (int64_t j = 0; j < dh; ++j, row.Next()) {
      uint8_t* d = d0 + j * dstPitch + 2 * c0;
      // A source row met again gives the same destination row: copy it.
      if (!Keyed && row.pos == previous)
        std::memmove(d, d - dstPitch, 2 * static_cast<size_t>(n));
      else
        GatherRow<V, Keyed>(d, s0 + row.pos * srcPitch, cols, n, cfg.ColorKey16);
      previous = row.pos;
    }
  }
}

template <class V>
struct SimdBlits {
  using T = typename V::T;

  static void Normal_Blt(const Config&, uint16_t* dst, const uint16_t* src, int32_t dstPitch,
                         int32_t srcPitch, int32_t dstX, int32_t dstY, const fv_Rect* srcRect) {
    if (srcRect == nullptr) return;
    const int64_t w = int64_t{srcRect->right} - srcRect->left;
    const int64_t h = int64_t{srcRect->bottom} - srcRect->top;
    if (w <= 0 || h <= 0) return;
    CopyRows<V>(PixelAt(dst, dstPitch, dstX, dstY), dstPitch,
                PixelAt(src, srcPitch, srcRect->left, srcRect->top), srcPitch,
                static_cast<int32_t>(w), static_cast<int32_t>(h));
  }

  static void Clipper_Blt(const Config&, int32_t dstW, int32_t dstH, uint16_t* dst,
                          const uint16_t* src, int32_t dstPitch, int32_t srcPitch, int32_t dstX,
                          int32_t dstY, const fv_Rect* srcRect) {
    DrawnBlock b;
    if (srcRect == nullptr || !ClipToDestination(dstW, dstH, dstX, dstY, *srcRect, b)) return;
    CopyRows<V>(PixelAt(dst, dstPitch, b.dstX, b.dstY), dstPitch,
                PixelAt(src, srcPitch, b.srcX, b.srcY), srcPitch, b.width, b.height);
  }

  static void Clipper_ColorKey_Blt(const Config& cfg, int32_t dstW, int32_t dstH, uint16_t* dst,
                                   const uint16_t* src, int32_t dstPitch, int32_t srcPitch,
                                   int32_t dstX, int32_t dstY, const fv_Rect* srcRect) {
    const T key = V::Set(cfg.ColorKey16);
    DrawClipped<V>(cfg, dstW, dstH, dst, src, nullptr, dstPitch, srcPitch, dstX, dstY, srcRect,
                   [key](auto) {
                     return KeyedOp<V, TakeSource<V>>{key, {}};
                   });
  }

  static void Clipper_Alpha_ColorKey_Blt(const Config& cfg, int32_t dstW, int32_t dstH,
                                         uint16_t* dst, const uint16_t* src, int32_t dstPitch,
                                         int32_t srcPitch, int32_t dstX, int32_t dstY,
                                         const fv_Rect* srcRect, uint32_t alpha) {
    const uint32_t a = Clamp16(alpha, 256);
    const T key = V::Set(cfg.ColorKey16);
    // At 0 every channel stays as it is, at 256 it takes the source's.
    if (a == 0) return;
    if (a == 256) {
      Clipper_ColorKey_Blt(cfg, dstW, dstH, dst, src, dstPitch, srcPitch, dstX, dstY, srcRect);
      return;
    }
    if (a == 128) {
      DrawClipped<V>(cfg, dstW, dstH, dst, src, nullptr, dstPitch, srcPitch, dstX, dstY, srcRect,
                     [=](auto is565) {
                       using Blend = HalfBlend<V, decltype(is565)::value>;
                       return KeyedOp<V, Blend>{key, Blend::Make()};
                     });
      return;
    }
    DrawClipped<V>(cfg, dstW, dstH, dst, src, nullptr, dstPitch, srcPitch, dstX, dstY, srcRect,
                   [=](auto is565) {
                     using Blend = AlphaBlend<V, decltype(is565)::value>;
                     return KeyedOp<V, Blend>{key, Blend::Make(a)};
                   });
  }

  static void Clipper_BlackAlpha_ColorKey_Blt(const Config& cfg, int32_t dstW, int32_t dstH,
                                              uint16_t* dst, const uint16_t* src, int32_t dstPitch,
                                              int32_t srcPitch, int32_t dstX, int32_t dstY,
                                              const fv_Rect* srcRect, uint32_t level) {
    const uint32_t k = Clamp16(level, 32);
    const T key = V::Set(cfg.ColorKey16), kv = V::Set(static_cast<uint16_t>(k));
    const T greenDrop = V::Set(static_cast<uint16_t>(cfg.Is565 ? 2 * k : k));
    DrawClipped<V>(cfg, dstW, dstH, dst, src, nullptr, dstPitch, srcPitch, dstX, dstY, srcRect,
                   [=](auto is565) {
                     return KeyedOp<V, DarkBlend<V, decltype(is565)::value>>{key, {kv, greenDrop}};
                   });
  }

  static void Clipper_LightAlpha_ColorKey_Blt(const Config& cfg, int32_t dstW, int32_t dstH,
                                              uint16_t* dst, const uint16_t* src, int32_t dstPitch,
                                              int32_t srcPitch, int32_t dstX, int32_t dstY,
                                              const fv_Rect* srcRect, uint32_t gain) {
    const T key = V::Set(cfg.ColorKey16), av = V::Set(static_cast<uint16_t>(Clamp16(gain, 256)));
    const T cap5 = V::Set(1023), capGreen = V::Set(2047);
    DrawClipped<V>(
        cfg, dstW, dstH, dst, src, nullptr, dstPitch, srcPitch, dstX, dstY, srcRect,
        [=](auto is565) {
          return KeyedOp<V, LightBlend<V, decltype(is565)::value>>{key, {av, cap5, capGreen}};
        });
  }

  static void Clipper_AlphaChannel_Blt(const Config& cfg, int32_t dstW, int32_t dstH, uint16_t* dst,
                                       const uint16_t* src, const uint8_t* alphaMap,
                                       int32_t dstPitch, int32_t srcPitch, int32_t dstX,
                                       int32_t dstY, const fv_Rect* srcRect) {
    DrawClipped<V>(cfg, dstW, dstH, dst, src, alphaMap, dstPitch, srcPitch, dstX, dstY, srcRect,
                   [](auto is565) {
                     constexpr bool f = decltype(is565)::value;
                     return MapOp<V, f, NoTint<V, f>>{};
                   });
  }

  static void Clipper_AlphaChannel_Blt2(const Config& cfg, int32_t dstW, int32_t dstH,
                                        uint16_t* dst, const uint16_t* src, const uint8_t* alphaMap,
                                        int32_t dstPitch, int32_t srcPitch, int32_t dstX,
                                        int32_t dstY, const fv_Rect* srcRect, uint32_t colour) {
    const uint32_t a5 = colour >> 27;
    const uint32_t r = (colour >> 16) & 255, g = (colour >> 8) & 255, b = colour & 255;
    const uint32_t green = cfg.Is565 ? g * a5 / 4 : g * a5 / 4 / 2;
    const T weight = V::Set(static_cast<uint16_t>(32 - a5));
    const T rv = V::Set(static_cast<uint16_t>(r * a5 / 8)),
            gv = V::Set(static_cast<uint16_t>(green));
    const T bv = V::Set(static_cast<uint16_t>(b * a5 / 8));
    DrawClipped<V>(cfg, dstW, dstH, dst, src, alphaMap, dstPitch, srcPitch, dstX, dstY, srcRect,
                   [=](auto is565) {
                     constexpr bool f = decltype(is565)::value;
                     return MapOp<V, f, Tint<V, f>>{{weight, rv, gv, bv}};
                   });
  }

  static void Clipper_Alpha_Fill(const Config& cfg, int32_t dstW, int32_t dstH, uint16_t* dst,
                                 int32_t dstPitch, int32_t x, int32_t y, int32_t w, int32_t h,
                                 uint32_t colour) {
    DrawnBlock block;
    if (!ClipFill(dstW, dstH, x, y, w, h, block)) return;
    const uint32_t r = (colour >> 16) & 255, g = (colour >> 8) & 255, b = colour & 255;
    const uint16_t a = static_cast<uint16_t>(colour >> 24);
    const T av = V::Set(a), quarter = V::Set(static_cast<uint16_t>(a / 4));
    auto biased = [](uint32_t c) { return V::Set(static_cast<uint16_t>(c + 64)); };
    uint8_t* d = PixelAt(dst, dstPitch, block.dstX, block.dstY);
    if (cfg.Is565)
      WalkRows<V>(d, dstPitch, nullptr, 0, nullptr, 0, block.width, block.height,
                  FillOp<V, true>{{biased(r / 8), biased(g / 4), biased(b / 8)}, av, quarter});
    else
      WalkRows<V>(d, dstPitch, nullptr, 0, nullptr, 0, block.width, block.height,
                  FillOp<V, false>{{biased(r / 8), biased(g / 8), biased(b / 8)}, av, quarter});
  }

  static void Clipper_Runs_Blt(const Config&, int32_t dstW, int32_t dstH, uint16_t* dst,
                               int32_t dstPitch, int32_t dstX, int32_t dstY, int32_t width,
                               int32_t height, const uint16_t* runs, uint32_t runsWords,
                               const uint32_t* rowOffsets) {
    RunsBlt<V>(
        dstW, dstH, dst, dstPitch, dstX, dstY, width, height, runs, runsWords, rowOffsets,
        [](uint8_t* d, const uint16_t* s, size_t n) { CopyRun<V>(d, s, n); },
        [](uint8_t* d, const uint16_t* s, size_t n, uint16_t key) {
          KeyedSpan<V>(d, s, n, key, TakeSource<V>{});
        });
  }

  // A run is one row of the blend's walk, its tail under a mask or through a
  // small block as every row's.
  template <bool Is565>
  static void AddRuns(int32_t dstW, int32_t dstH, uint16_t* dst, int32_t dstPitch, int32_t dstX,
                      int32_t dstY, int32_t width, int32_t height, const uint16_t* runs,
                      uint32_t runsWords, const uint32_t* rowOffsets, uint32_t level) {
    const EveryPixelOp<V, AddBlend<V, Is565>> add{
        {V::Set(static_cast<uint16_t>(Clamp16(level, 32))), V::Set(31), V::Set(Is565 ? 63 : 31)}};
    RunsBlt<V>(
        dstW, dstH, dst, dstPitch, dstX, dstY, width, height, runs, runsWords, rowOffsets,
        [&add](uint8_t* d, const uint16_t* s, size_t n) {
          const uint8_t* from = reinterpret_cast<const uint8_t*>(s);
          // Each pixel takes the sum once, the shared ones of the last group too.
          WorkRun<V>(d, from, n, add,
                     [&](size_t i, auto dv) { return add.blend(V::Load(from + i), dv); });
        },
        [&add](uint8_t* d, const uint16_t* s, size_t n, uint16_t key) {
          KeyedSpan<V>(d, s, n, key, add.blend);
        });
  }

  static void Clipper_Runs_Add_Blt(const Config& cfg, int32_t dstW, int32_t dstH, uint16_t* dst,
                                   int32_t dstPitch, int32_t dstX, int32_t dstY, int32_t width,
                                   int32_t height, const uint16_t* runs, uint32_t runsWords,
                                   const uint32_t* rowOffsets, uint32_t level) {
    if (cfg.Is565)
      AddRuns<true>(dstW, dstH, dst, dstPitch, dstX, dstY, width, height, runs, runsWords,
                    rowOffsets, level);
    else
      AddRuns<false>(dstW, dstH, dst, dstPitch, dstX, dstY, width, height, runs, runsWords,
                     rowOffsets, level);
  }

  static constexpr BlitSet Set() {
    return {Normal_Blt,
            Clipper_Blt,
            Clipper_ColorKey_Blt,
            Clipper_Alpha_ColorKey_Blt,
            Clipper_BlackAlpha_ColorKey_Blt,
            Clipper_LightAlpha_ColorKey_Blt,
            Clipper_AlphaChannel_Blt,
            Clipper_AlphaChannel_Blt2,
            Clipper_Alpha_Fill,
            Reduce<V, false>,
            Reduce<V, true>,
            Clipper_Runs_Blt,
            Clipper_Runs_Add_Blt};
  }
};

}  // namespace
}  // namespace spriteblit
