#pragma once
// The row passes of the palette blit's colour modes, written once over the
// lane operations of a processor level (L: the vector type V, its lanes N of
// 16 bits, Load, Store, Set1, And, Or, Add, Mul, Min, the shifts and
// Select(zero, kept, made) where the source colour is 0). Each file that
// includes it is compiled for its own level, so everything here stays local
// to that file: no function of one level can stand in for another's at link
// time.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "media/palette_rows.h"

namespace {

struct TRowFields565 {
  static constexpr int RShift = 11, GShift = 5, RMax = 31, GMax = 63;
};
struct TRowFields555 {
  static constexpr int RShift = 10, GShift = 5, RMax = 31, GMax = 31;
};

// The same arithmetic as the per-pixel modes, on 16-bit lanes: no term
// exceeds 63 x 31 x 2, so products and sums never leave a lane.
template <typename L, typename F, uint8_t Mode>
inline typename L::V RowPixels(typename L::V d, typename L::V c, const TPaletteRowOp& op) {
  using V = typename L::V;
  const V five = L::Set1(31), gMask = L::Set1(F::GMax);
  const V t = L::Set1(op.T), s = L::Set1(uint16_t(31 - op.T));
  const auto red = [&](V p) { return L::And(L::template Right<F::RShift>(p), five); };
  const auto green = [&](V p) { return L::And(L::template Right<F::GShift>(p), gMask); };
  const auto blue = [&](V p) { return L::And(p, five); };
  const auto pack = [&](V r, V g, V b) {
    return L::Or(L::Or(L::template Left<F::RShift>(r), L::template Left<F::GShift>(g)), b);
  };
  if constexpr (Mode == 1) {
    return c;
  } else if constexpr (Mode == 2) {
    return pack(
        L::template Right<5>(L::Add(L::Mul(red(d), s), L::Mul(red(c), t))),
        L::template Right<5>(L::Add(L::Mul(green(d), s), L::Mul(green(c), t))),
        L::Add(L::template Right<5>(L::Mul(blue(d), s)), L::template Right<5>(L::Mul(blue(c), t))));
  } else if constexpr (Mode == 3) {
    return pack(L::Min(L::Add(red(d), L::template Right<5>(L::Mul(red(c), t))), five),
                L::Min(L::Add(green(d), L::template Right<5>(L::Mul(green(c), t))), gMask),
                L::Min(L::Add(blue(d), L::template Right<5>(L::Mul(blue(c), t))), five));
  } else {
    const V rt = L::Set1(uint16_t(op.TintR * op.T)), gt = L::Set1(uint16_t(op.TintG * op.T));
    const V bt = L::Set1(uint16_t(op.TintB * op.T / 32));
    return pack(L::template Right<5>(L::Add(L::Mul(red(c), s), rt)),
                L::template Right<5>(L::Add(L::Mul(green(c), s), gt)),
                L::Add(L::template Right<5>(L::Mul(blue(c), s)), bt));
  }
}

template <typename L, typename F, uint8_t Mode>
void RowPass(uint16_t* dst, const uint16_t* colours, size_t count, const TPaletteRowOp& op) {
  using V = typename L::V;
  size_t i = 0;
  for (; i + L::N <= count; i += L::N) {
    const V d = L::Load(dst + i), c = L::Load(colours + i);
    L::Store(dst + i, L::Select(c, d, RowPixels<L, F, Mode>(d, c, op)));
  }
  if (i == count) return;
  // The last pixels through one padded vector: colour 0 past the end keeps
  // what the padding holds, and only the row's own pixels are copied back.
  uint16_t d[L::N] = {}, c[L::N] = {};
  const size_t left = count - i;
  std::memcpy(d, dst + i, left * 2);
  std::memcpy(c, colours + i, left * 2);
  const V vd = L::Load(d), vc = L::Load(c);
  L::Store(d, L::Select(vc, vd, RowPixels<L, F, Mode>(vd, vc, op)));
  std::memcpy(dst + i, d, left * 2);
}

template <typename L, typename F>
void RowPassOfMode(uint16_t* dst, const uint16_t* colours, size_t count, const TPaletteRowOp& op) {
  switch (op.Mode) {
    case 1:
      return RowPass<L, F, 1>(dst, colours, count, op);
    case 2:
      return RowPass<L, F, 2>(dst, colours, count, op);
    case 3:
      return RowPass<L, F, 3>(dst, colours, count, op);
    case 4:
      return RowPass<L, F, 4>(dst, colours, count, op);
    default:
      return;
  }
}

template <typename L>
void RowPassOf(uint16_t* dst, const uint16_t* colours, size_t count, const TPaletteRowOp& op) {
  if (op.Is565)
    RowPassOfMode<L, TRowFields565>(dst, colours, count, op);
  else
    RowPassOfMode<L, TRowFields555>(dst, colours, count, op);
}

}  // namespace
