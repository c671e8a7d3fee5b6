#include "media/palette_blit.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "media/palette_rows.h"

namespace {

// Field layout of one pixel format: red and green are shifted in place,
// blue sits in the low five bits.
struct TFields565 {
  static constexpr uint32_t RShift = 11, GShift = 5, RMax = 31, GMax = 63, BMax = 31;
};
struct TFields555 {
  static constexpr uint32_t RShift = 10, GShift = 5, RMax = 31, GMax = 31, BMax = 31;
};

template <typename F>
inline uint32_t R(uint32_t p) {
  return (p >> F::RShift) & F::RMax;
}
template <typename F>
inline uint32_t G(uint32_t p) {
  return (p >> F::GShift) & F::GMax;
}
inline uint32_t B(uint32_t p) {
  return p & 31;
}
template <typename F>
inline uint16_t Pack(uint32_t r, uint32_t g, uint32_t b) {
  return uint16_t(r << F::RShift | g << F::GShift | b);
}

struct TCopy {
  static bool Skips(uint16_t) { return false; }
  uint16_t operator()(uint16_t, uint16_t c) const { return c; }
};

struct TKeyed {
  static bool Skips(uint16_t c) { return c == 0; }
  uint16_t operator()(uint16_t, uint16_t c) const { return c; }
};

// The weights are 31 - t and t out of 32: t = 0 takes 1/32 off the
// destination, and even t = 31 keeps 1/32 of it out. Blue is divided term
// by term, red and green on their sum: what masking each field in place,
// multiplying and shifting down by 5 gives. Kept exact, so that the
// characters' colours come out as their palettes were made for.
template <typename F>
struct TBlend {
  uint32_t t;
  static bool Skips(uint16_t c) { return c == 0; }
  uint16_t operator()(uint16_t d, uint16_t c) const {
    const uint32_t s = 31 - t;
    return Pack<F>((R<F>(d) * s + R<F>(c) * t) / 32, (G<F>(d) * s + G<F>(c) * t) / 32,
                   (B(d) * s) / 32 + (B(c) * t) / 32);
  }
};

template <typename F>
struct TAdd {
  uint32_t t;
  static bool Skips(uint16_t c) { return c == 0; }
  uint16_t operator()(uint16_t d, uint16_t c) const {
    return Pack<F>(std::min(F::RMax, R<F>(d) + R<F>(c) * t / 32),
                   std::min(F::GMax, G<F>(d) + G<F>(c) * t / 32),
                   std::min(F::BMax, B(d) + B(c) * t / 32));
  }
};

template <typename F>
struct TTint {
  uint32_t t, rt, gt, bt;
  static bool Skips(uint16_t c) { return c == 0; }
  uint16_t operator()(uint16_t, uint16_t c) const {
    const uint32_t s = 31 - t;
    return Pack<F>((R<F>(c) * s + rt * t) / 32, (G<F>(c) * s + gt * t) / 32,
                   (B(c) * s) / 32 + (bt * t) / 32);
  }
};

struct TScaledArea {
  uint16_t* dst;
  const uint8_t* src;
  const uint16_t* palette;       // 256 entries
  ptrdiff_t dstPitch, srcPitch;  // bytes
  const TRect& dstRect;
  const TRect& srcRect;
  int64_t xs, ys;  // hundredths
};

// Each destination row of the area with its source row and the source
// column of every destination column (looked up once per call).
template <typename Row>
void ForEachRow(const TScaledArea& a, Row&& row) {
  const int32_t w = a.dstRect.Right - a.dstRect.Left;
  const int32_t h = a.dstRect.Bottom - a.dstRect.Top;
  std::vector<ptrdiff_t> columns(static_cast<size_t>(w));
  for (int32_t i = 0; i < w; ++i) columns[size_t(i)] = a.srcRect.Left + a.xs * i / 100;
  auto* dstBytes = reinterpret_cast<uint8_t*>(a.dst);
  for (int32_t j = 0; j < h; ++j) {
    const uint8_t* srcRow = a.src + (a.srcRect.Top + a.ys * j / 100) * a.srcPitch;
    uint16_t* d =
        reinterpret_cast<uint16_t*>(dstBytes + ptrdiff_t{a.dstRect.Top + j} * a.dstPitch) +
        a.dstRect.Left;
    row(d, srcRow, columns.data(), w);
  }
}

template <typename Op>
void Run(const TScaledArea& a, const Op& op) {
  ForEachRow(a, [&](uint16_t* d, const uint8_t* srcRow, const ptrdiff_t* columns, int32_t w) {
    for (int32_t i = 0; i < w; ++i) {
      const uint16_t c = a.palette[srcRow[columns[i]]];
      if (Op::Skips(c)) continue;
      d[i] = op(d[i], c);
    }
  });
}

// The colour modes on a vector path: each row's source colours looked up
// first, then the row's pixels made a vector at a time.
// A row enlarged onto several takes its colours once; an unscaled row reads
// its source straight along.
void RunRows(const TScaledArea& a, TPaletteRowPass pass, const TPaletteRowOp& op) {
  std::vector<uint16_t> colours(size_t(a.dstRect.Right - a.dstRect.Left));
  const uint8_t* looked = nullptr;
  ForEachRow(a, [&](uint16_t* d, const uint8_t* srcRow, const ptrdiff_t* columns, int32_t w) {
    if (srcRow != looked) {
      if (a.xs == 100) {
        const uint8_t* from = srcRow + a.srcRect.Left;
        for (int32_t i = 0; i < w; ++i) colours[size_t(i)] = a.palette[from[i]];
      } else {
        for (int32_t i = 0; i < w; ++i) colours[size_t(i)] = a.palette[srcRow[columns[i]]];
      }
      looked = srcRow;
    }
    pass(d, colours.data(), size_t(w), op);
  });
}

template <typename F>
void RunMode(const TScaledArea& a, uint8_t mode, uint32_t colour) {
  const uint32_t t = colour >> 27;
  if (mode >= pbKeyed && mode <= pbTint) {
    if (const TPaletteRowPass pass = CurrentPaletteRowPass()) {
      const uint32_t r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
      const TPaletteRowOp op{mode,
                             F::GMax == 63,
                             uint16_t(t),
                             uint16_t(r / 8),
                             uint16_t(g / (F::GMax == 63 ? 4 : 8)),
                             uint16_t(b / 8)};
      RunRows(a, pass, op);
      return;
    }
  }
  switch (mode) {
    case pbCopy:
      Run(a, TCopy{});
      break;
    case pbKeyed:
      Run(a, TKeyed{});
      break;
    case pbBlend:
      Run(a, TBlend<F>{t});
      break;
    case pbAdd:
      Run(a, TAdd<F>{t});
      break;
    case pbTint: {
      const uint32_t r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
      Run(a, TTint<F>{t, r / 8, g / (F::GMax == 63 ? 4 : 8), b / 8});
      break;
    }
    default:
      break;
  }
}

// Wide enough that no rectangle a file or a message gives can overflow it.
using TWide = __int128;

// The lowest and the highest of the source columns (or rows) that count
// pixels, starting at `first` and stepped by `step` hundredths, reach.
struct TReach {
  TWide lo, hi;
};
TReach Reach(int64_t first, int64_t step, int64_t count) {
  const TWide last = first + TWide{step} * (count - 1) / 100;
  return {std::min<TWide>(first, last), std::max<TWide>(first, last)};
}

// Whether every pixel the clipped rectangles name lies in the spans: the
// rectangles come from data files and the server, and the pictures may be
// smaller than they claim.
bool InsideSpans(size_t dstPixels, size_t srcBytes, int32_t dstPitch, int32_t srcPitch,
                 const TRect& dstRect, const TRect& srcRect, int64_t xs, int64_t ys) {
  if (dstPitch <= 0 || dstPitch % 2 != 0 || srcPitch <= 0) return false;
  const TWide dstEnd = (TWide{dstRect.Bottom} - 1) * dstPitch + TWide{dstRect.Right} * 2;
  if (dstEnd > TWide{dstPixels} * 2) return false;

  auto inSource = [&](TWide left, TWide top, TWide right, TWide bottom) {
    return left >= 0 && top >= 0 && right <= srcPitch &&
           (bottom - 1) * srcPitch + right <= TWide{srcBytes};
  };
  const TReach columns = Reach(srcRect.Left, xs, int64_t{dstRect.Right} - dstRect.Left);
  const TReach rows = Reach(srcRect.Top, ys, int64_t{dstRect.Bottom} - dstRect.Top);
  return inSource(srcRect.Left, srcRect.Top, srcRect.Right, srcRect.Bottom) &&
         inSource(columns.lo, rows.lo, columns.hi + 1, rows.hi + 1);
}

}  // namespace

void PaletteScaleBlit(int32_t clipW, int32_t clipH, std::span<uint16_t> dst,
                      std::span<const uint8_t> src, std::span<const uint16_t> palette,
                      int32_t dstPitch, int32_t srcPitch, TRect& dstRect, TRect& srcRect,
                      uint8_t mode, uint32_t colour, bool is565) {
  const int64_t sw = int64_t{srcRect.Right} - srcRect.Left;
  const int64_t sh = int64_t{srcRect.Bottom} - srcRect.Top;
  const int64_t dw = int64_t{dstRect.Right} - dstRect.Left;
  const int64_t dh = int64_t{dstRect.Bottom} - dstRect.Top;
  if (dw == 0 || dh == 0) return;
  const int64_t xs = sw * 100 / dw;
  const int64_t ys = sh * 100 / dh;
  if (src.empty() || dst.empty()) return;

  const int32_t oldRight = dstRect.Right;
  const int32_t oldBottom = dstRect.Bottom;
  if (dstRect.Left < 0) {
    srcRect.Left = int32_t(srcRect.Left - int64_t{dstRect.Left} * sw / dw);
    dstRect.Left = 0;
  }
  if (dstRect.Top < 0) {
    srcRect.Top = int32_t(srcRect.Top - int64_t{dstRect.Top} * sh / dh);
    dstRect.Top = 0;
  }
  if (dstRect.Right > clipW) {
    srcRect.Right = int32_t(srcRect.Right - (int64_t{dstRect.Right} - clipW) * sw / dw);
    dstRect.Right = clipW;
  }
  if (dstRect.Bottom > clipH) {
    srcRect.Bottom = int32_t(srcRect.Bottom - (int64_t{dstRect.Bottom} - clipH) * sh / dh);
    dstRect.Bottom = clipH;
  }
  if (dstRect.Left >= dstRect.Right || dstRect.Top >= dstRect.Bottom) return;
  if (srcRect.Left >= srcRect.Right || srcRect.Top >= srcRect.Bottom) return;
  if (dstRect.Right > oldRight || dstRect.Bottom > oldBottom) return;
  if (palette.size() < 256) return;
  if (!InsideSpans(dst.size(), src.size(), dstPitch, srcPitch, dstRect, srcRect, xs, ys)) return;

  const TScaledArea area{
      dst.data(), src.data(), palette.data(), dstPitch, srcPitch, dstRect, srcRect, xs, ys};
  if (is565)
    RunMode<TFields565>(area, mode, colour);
  else
    RunMode<TFields555>(area, mode, colour);
}

void AddBlit565(int32_t clipW, int32_t clipH, std::span<uint16_t> dst,
                std::span<const uint16_t> src, int32_t width, int32_t height, int32_t x, int32_t y,
                uint32_t colour) {
  if (width <= 0 || height <= 0 || src.size() < size_t(width) * size_t(height)) return;
  if (dst.size() < size_t(std::max(clipW, 0)) * size_t(std::max(clipH, 0))) return;
  const int64_t left = std::max<int64_t>(x, 0), top = std::max<int64_t>(y, 0);
  const int64_t right = std::min<int64_t>(int64_t{x} + width, clipW);
  const int64_t bottom = std::min<int64_t>(int64_t{y} + height, clipH);
  const TAdd<TFields565> add{colour >> 27};
  for (int64_t j = top; j < bottom; ++j) {
    const uint16_t* in = src.data() + size_t(j - y) * size_t(width) + size_t(left - x);
    uint16_t* out = dst.data() + size_t(j) * size_t(clipW) + size_t(left);
    for (int64_t i = 0; i < right - left; ++i)
      if (!TAdd<TFields565>::Skips(in[i])) out[i] = add(out[i], in[i]);
  }
}
