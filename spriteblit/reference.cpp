// The scalar reference: every blit pixel by pixel, straight from its formula.
// The fast paths are checked against it and measured against it, so it is
// built without the compiler's vectoriser.
#include <algorithm>
#include <cstring>

#include "spriteblit/blit_set.h"
#include "spriteblit/clip.h"
#include "spriteblit/sprite_runs.h"

namespace spriteblit {

namespace {

// Copies by memcpy, so an odd pitch or address does no harm. There is no bounds check, and the
// coordinates are narrowed to 32 bits: callers must have clipped them.
uint16_t Load(const uint16_t* base, int32_t pitch, int64_t x, int64_t y) {
  uint16_t v;
  std::memcpy(&v, PixelAt(base, pitch, static_cast<int32_t>(x), static_cast<int32_t>(y)), 2);
  return v;
}

void Store(uint16_t* base, int32_t pitch, int64_t x, int64_t y, uint16_t v) {
  std::memcpy(PixelAt(base, pitch, static_cast<int32_t>(x), static_cast<int32_t>(y)), &v, 2);
}

// "div": integer division rounded toward minus infinity.
int Div(int a, int b) {
  // b must be positive. Plain C++ division rounds toward zero and would give 0 for -5 / 32; here
  // -((5 + 31) / 32) gives -1, as an arithmetic shift right by 5 would.
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

struct Rgb {
  int r, g, b;
};

// In RGB555 the top bit is not masked off, so it must be clear in pixels that are blended: 0x8000
// would read as red 32.
Rgb Split(uint16_t p, bool is565) {
  if (is565) return {p >> 11, (p >> 5) & 63, p & 31};
  return {p >> 10, (p >> 5) & 31, p & 31};
}

// Channels are put together as they come; a channel out of its range (only
// possible outside the contract) spills into its neighbours like the word
// arithmetic would.
uint16_t Join(const Rgb& c, bool is565) {
  if (is565) return static_cast<uint16_t>(c.r << 11 | c.g << 5 | c.b);
  return static_cast<uint16_t>(c.r << 10 | c.g << 5 | c.b);
}

// The third argument of f is the channel number, 0 to 2, for formulas that treat the 6-bit green
// differently.
template <class F>
Rgb PerChannel(const Rgb& s, const Rgb& d, F f) {
  return {f(s.r, d.r, 0), f(s.g, d.g, 1), f(s.b, d.b, 2)};
}

bool Empty(const fv_Rect& r) {
  return r.right <= r.left || r.bottom <= r.top;
}

// Source pixel (sx, sy) of srcRect goes to (dstX + sx - left, dstY + sy -
// top) and is drawn when that lies in [0, dstW) x [0, dstH): destination
// columns max(dstX, 0) up to min(dstX + width, dstW), and so for rows.
template <class F>
void ForEachClipped(int32_t dstW, int32_t dstH, int32_t dstX, int32_t dstY, const fv_Rect* srcRect,
                    F f) {
  if (srcRect == nullptr || Empty(*srcRect)) return;
  // Sizes and sums are 64-bit, so extreme rectangles or positions cannot overflow before they are
  // clipped.
  const int64_t w = int64_t{srcRect->right} - srcRect->left;
  const int64_t h = int64_t{srcRect->bottom} - srcRect->top;
  // With dstX = -3, a width of 10 and dstW = 5, x runs from 0 to 4 and the source columns start at
  // left + 3. A rectangle wholly outside gives x0 >= x1 and no pixel.
  const int64_t x0 = std::max<int64_t>(dstX, 0), x1 = std::min<int64_t>(dstX + w, dstW);
  const int64_t y0 = std::max<int64_t>(dstY, 0), y1 = std::min<int64_t>(dstY + h, dstH);
  for (int64_t y = y0; y < y1; ++y)
    for (int64_t x = x0; x < x1; ++x) f(srcRect->left + x - dstX, srcRect->top + y - dstY, x, y);
}

template <class Blend>
void KeyedBlend(const Config& cfg, int32_t dstW, int32_t dstH, uint16_t* dst, const uint16_t* src,
                int32_t dstPitch, int32_t srcPitch, int32_t dstX, int32_t dstY,
                const fv_Rect* srcRect, Blend blend) {
  ForEachClipped(dstW, dstH, dstX, dstY, srcRect,
                 [&](int64_t sx, int64_t sy, int64_t x, int64_t y) {
                   const uint16_t s = Load(src, srcPitch, sx, sy);
                   // The raw word is compared before it is split, and a match leaves the
                   // destination pixel unwritten.
                   if (s == cfg.ColorKey16) return;
                   const uint16_t d = Load(dst, dstPitch, x, y);
                   Store(dst, dstPitch, x, y,
                         Join(blend(Split(s, cfg.Is565), Split(d, cfg.Is565)), cfg.Is565));
                 });
}

// The mask comes before the limit: 300 gives 256, but 0x10000 gives 0.
int Gain(uint32_t value) {
  return std::min<int>(value & 0xFFFF, 256);
}

int Level(uint32_t value) {
  return std::min<int>(value & 0xFFFF, 32);
}

// Adding 64 keeps the product positive for channels in range, and a / 4 takes the same amount off
// again. For cs = 31, cd = 0, a = 128 this is 95 * 128 / 256 = 47, less 32, so 15. Equal channels
// stay as they are, a = 0 gives cd and a = 256 gives cs.
int AlphaBlend(int cs, int cd, int a) {
  return cd + Div((cs - cd + 64) * a, 256) - a / 4;
}

// The divisor is 32 while alpha ends at 31, so a white source over black reaches only 31 * 31 / 32
// = 30. Black over white does reach 0, because -961 / 32 is rounded down to -31. An alpha above 32
// would overshoot the source and could leave the channel's range.
int MapBlend(int cs, int cd, int alpha) {
  return cd + Div((cs - cd) * alpha, 32);
}

// Unlike the Clipper versions this copies the whole rectangle with no regard to the destination's
// size, and it ignores the key.
void Normal_Blt(const Config&, uint16_t* dst, const uint16_t* src, int32_t dstPitch,
                int32_t srcPitch, int32_t dstX, int32_t dstY, const fv_Rect* srcRect) {
  if (srcRect == nullptr || Empty(*srcRect)) return;
  for (int64_t sy = srcRect->top; sy < srcRect->bottom; ++sy)
    for (int64_t sx = srcRect->left; sx < srcRect->right; ++sx)
      Store(dst, dstPitch, dstX + sx - srcRect->left, dstY + sy - srcRect->top,
            Load(src, srcPitch, sx, sy));
}

void Clipper_Blt(const Config&, int32_t dstW, int32_t dstH, uint16_t* dst, const uint16_t* src,
                 int32_t dstPitch, int32_t srcPitch, int32_t dstX, int32_t dstY,
                 const fv_Rect* srcRect) {
  ForEachClipped(dstW, dstH, dstX, dstY, srcRect,
                 [&](int64_t sx, int64_t sy, int64_t x, int64_t y) {
                   Store(dst, dstPitch, x, y, Load(src, srcPitch, sx, sy));
                 });
}

void Clipper_ColorKey_Blt(const Config& cfg, int32_t dstW, int32_t dstH, uint16_t* dst,
                          const uint16_t* src, int32_t dstPitch, int32_t srcPitch, int32_t dstX,
                          int32_t dstY, const fv_Rect* srcRect) {
  ForEachClipped(dstW, dstH, dstX, dstY, srcRect,
                 [&](int64_t sx, int64_t sy, int64_t x, int64_t y) {
                   const uint16_t s = Load(src, srcPitch, sx, sy);
                   if (s != cfg.ColorKey16) Store(dst, dstPitch, x, y, s);
                 });
}

void Clipper_Alpha_ColorKey_Blt(const Config& cfg, int32_t dstW, int32_t dstH, uint16_t* dst,
                                const uint16_t* src, int32_t dstPitch, int32_t srcPitch,
                                int32_t dstX, int32_t dstY, const fv_Rect* srcRect,
                                uint32_t alpha) {
  const int a = Gain(alpha);
  KeyedBlend(cfg, dstW, dstH, dst, src, dstPitch, srcPitch, dstX, dstY, srcRect,
             [a](const Rgb& s, const Rgb& d) {
               return PerChannel(s, d, [a](int cs, int cd, int) { return AlphaBlend(cs, cd, a); });
             });
}

void Clipper_BlackAlpha_ColorKey_Blt(const Config& cfg, int32_t dstW, int32_t dstH, uint16_t* dst,
                                     const uint16_t* src, int32_t dstPitch, int32_t srcPitch,
                                     int32_t dstX, int32_t dstY, const fv_Rect* srcRect,
                                     uint32_t level) {
  const int k = Level(level);
  const bool is565 = cfg.Is565;
  KeyedBlend(cfg, dstW, dstH, dst, src, dstPitch, srcPitch, dstX, dstY, srcRect,
             [k, is565](const Rgb& s, const Rgb& d) {
               return PerChannel(s, d, [k, is565](int cs, int cd, int channel) {
                 // The 6-bit green spans twice the range, so it is lowered by
                 // twice as much: a black source takes 2k off it, a white one 1.
                 const int drop = is565 && channel == 1 ? 2 * k : k;
                 // Only the lower end needs a limit: for channels in range the source term stays
                 // below drop whenever k is above 0. In RGB555 with k = 16 and cd = 20, a black
                 // source gives 20 - 16 = 4 and a white one 20 + 15 - 16 = 19.
                 return std::max(0, cd + Div(cs * k, 32) - drop);
               });
             });
}

void Clipper_LightAlpha_ColorKey_Blt(const Config& cfg, int32_t dstW, int32_t dstH, uint16_t* dst,
                                     const uint16_t* src, int32_t dstPitch, int32_t srcPitch,
                                     int32_t dstX, int32_t dstY, const fv_Rect* srcRect,
                                     uint32_t gain) {
  const int a = Gain(gain);
  const bool is565 = cfg.Is565;
  KeyedBlend(cfg, dstW, dstH, dst, src, dstPitch, srcPitch, dstX, dstY, srcRect,
             [a, is565](const Rgb& s, const Rgb& d) {
               // The limits 1023 and 2047 are the largest values that still give 31 and 63 when
               // divided by 32. The next lower destination channel, brought to 0..31, is added as
               // a fraction and can lift the result by at most one. Green has six bits here, so it
               // is halved before it goes into red.
               if (is565)
                 return Rgb{std::min(31, d.r + Div(std::min(s.r * a, 1023) + Div(d.g, 2), 32)),
                            std::min(63, d.g + Div(std::min(s.g * a, 2047) + d.b, 32)),
                            std::min(31, d.b + Div(std::min(s.b * a, 1023), 32))};
               // In RGB555 green is already within 0..31. For s.r = 10, a = 17 and d.g = 25, red
               // rises by (170 + 25) / 32 = 6, where 170 / 32 alone would give 5.
               return Rgb{std::min(31, d.r + Div(std::min(s.r * a, 1023) + d.g, 32)),
                          std::min(31, d.g + Div(std::min(s.g * a, 1023) + d.b, 32)),
                          std::min(31, d.b + Div(std::min(s.b * a, 1023), 32))};
             });
}

template <class Tint>
void MapBlendAll(const Config& cfg, int32_t dstW, int32_t dstH, uint16_t* dst, const uint16_t* src,
                 const uint8_t* alphaMap, int32_t dstPitch, int32_t srcPitch, int32_t dstX,
                 int32_t dstY, const fv_Rect* srcRect, Tint tint) {
  // The map has one byte for each two-byte source pixel, so its rows are half of srcPitch apart:
  // 640 bytes of pixels go with 320 of alpha. It is indexed by the source coordinates, so it must
  // cover the source picture and not just srcRect.
  const int64_t mapPitch = srcPitch / 2;
  ForEachClipped(
      dstW, dstH, dstX, dstY, srcRect, [&](int64_t sx, int64_t sy, int64_t x, int64_t y) {
        const int alpha = alphaMap[sy * mapPitch + sx];
        // The tint changes the source colour before the map's alpha mixes it with the destination.
        const Rgb s = tint(Split(Load(src, srcPitch, sx, sy), cfg.Is565));
        const Rgb d = Split(Load(dst, dstPitch, x, y), cfg.Is565);
        Store(
            dst, dstPitch, x, y,
            Join(PerChannel(s, d, [alpha](int cs, int cd, int) { return MapBlend(cs, cd, alpha); }),
                 cfg.Is565));
      });
}

void Clipper_AlphaChannel_Blt(const Config& cfg, int32_t dstW, int32_t dstH, uint16_t* dst,
                              const uint16_t* src, const uint8_t* alphaMap, int32_t dstPitch,
                              int32_t srcPitch, int32_t dstX, int32_t dstY,
                              const fv_Rect* srcRect) {
  MapBlendAll(cfg, dstW, dstH, dst, src, alphaMap, dstPitch, srcPitch, dstX, dstY, srcRect,
              [](const Rgb& s) { return s; });
}

void Clipper_AlphaChannel_Blt2(const Config& cfg, int32_t dstW, int32_t dstH, uint16_t* dst,
                               const uint16_t* src, const uint8_t* alphaMap, int32_t dstPitch,
                               int32_t srcPitch, int32_t dstX, int32_t dstY, const fv_Rect* srcRect,
                               uint32_t colour) {
  // Only the top five bits of the colour's alpha count. At most they are 31, so w is at least 1
  // and the source never vanishes entirely.
  const int a5 = static_cast<int>(colour >> 27);
  const int w = 32 - a5;
  const int r = (colour >> 16) & 255, g = (colour >> 8) & 255, b = colour & 255;
  // The colour's share is worked out once, scaled to the channel's range and already multiplied by
  // a5; the division by 32 follows per pixel. For 0x80FF0000, a5 and w are 16 and c.r is 255 * 16
  // / 8 = 510, so a source red of 10 becomes (160 + 510) / 32 = 20.
  const Rgb c{Div(r * a5, 8), cfg.Is565 ? Div(g * a5, 4) : Div(Div(g * a5, 4), 2), Div(b * a5, 8)};
  MapBlendAll(cfg, dstW, dstH, dst, src, alphaMap, dstPitch, srcPitch, dstX, dstY, srcRect,
              [c, w](const Rgb& s) {
                return Rgb{Div(s.r * w + c.r, 32), Div(s.g * w + c.g, 32), Div(s.b * w + c.b, 32)};
              });
}

void Clipper_Alpha_Fill(const Config& cfg, int32_t dstW, int32_t dstH, uint16_t* dst,
                        int32_t dstPitch, int32_t x, int32_t y, int32_t w, int32_t h,
                        uint32_t colour) {
  if (w <= 0 || h <= 0) return;
  const int r = (colour >> 16) & 255, g = (colour >> 8) & 255, b = colour & 255;
  // The colour is cut to pixel precision first and then split again, so the blend starts from
  // channels a stored pixel can hold.
  const uint16_t fill = cfg.Is565 ? static_cast<uint16_t>((r / 8) << 11 | (g / 4) << 5 | (b / 8))
                                  : static_cast<uint16_t>((r / 8) << 10 | (g / 8) << 5 | (b / 8));
  // This alpha ends at 255, not 256, yet 255 still gives the fill colour exactly: the rounding
  // down in AlphaBlend and in a / 4 cancel out. 0 leaves the destination as it is.
  const int a = static_cast<int>(colour >> 24);
  const Rgb s = Split(fill, cfg.Is565);
  const int64_t x0 = std::max<int64_t>(x, 0), x1 = std::min<int64_t>(int64_t{x} + w, dstW);
  const int64_t y0 = std::max<int64_t>(y, 0), y1 = std::min<int64_t>(int64_t{y} + h, dstH);
  for (int64_t py = y0; py < y1; ++py)
    for (int64_t px = x0; px < x1; ++px) {
      const Rgb d = Split(Load(dst, dstPitch, px, py), cfg.Is565);
      Store(dst, dstPitch, px, py,
            Join(PerChannel(s, d, [a](int cs, int cd, int) { return AlphaBlend(cs, cd, a); }),
                 cfg.Is565));
    }
}

// Destination pixel (i, j) takes the source pixel under its centre.
template <bool Keyed>
void Reduce(const Config& cfg, uint16_t* dst, const uint16_t* src, int32_t dstPitch,
            int32_t srcPitch, const fv_Rect* dstRect, const fv_Rect* srcRect) {
  // Refusing empty rectangles also keeps dw and dh above 0 for the divisions below. Nothing is
  // clipped, so both rectangles must lie inside their pictures.
  if (dstRect == nullptr || srcRect == nullptr || Empty(*dstRect) || Empty(*srcRect)) return;
  const int64_t sw = int64_t{srcRect->right} - srcRect->left;
  const int64_t sh = int64_t{srcRect->bottom} - srcRect->top;
  const int64_t dw = int64_t{dstRect->right} - dstRect->left;
  const int64_t dh = int64_t{dstRect->bottom} - dstRect->top;
  for (int64_t j = 0; j < dh; ++j)
    for (int64_t i = 0; i < dw; ++i) {
      // For sw = 10 and dw = 4 the columns taken are 10/8, 30/8, 50/8 and 70/8, that is 1, 3, 6
      // and 8. The quotient stays below sw, so no read leaves srcRect. A larger destination works
      // too and repeats pixels.
      const uint16_t s = Load(src, srcPitch, srcRect->left + (2 * i + 1) * sw / (2 * dw),
                              srcRect->top + (2 * j + 1) * sh / (2 * dh));
      // Keyed is fixed at compile time; Reduce<false> copies pixels of the key colour like any
      // others.
      if (!Keyed || s != cfg.ColorKey16)
        Store(dst, dstPitch, dstRect->left + i, dstRect->top + j, s);
    }
}

// Every pixel of every run on its own, the record read word by word only as
// far as runsWords reaches: the runs are read from the first visible row's
// offset on, each its row, start, length and pixels, until one whose row is
// not a visible one. A pixel is drawn (f(x, y, pixel)) when it lies inside
// the sprite's width and the destination.
template <class F>
void ForEachRunPixel(int32_t dstW, int32_t dstH, int32_t dstX, int32_t dstY, int32_t width,
                     int32_t height, const uint16_t* runs, uint32_t runsWords,
                     const uint32_t* rowOffsets, F f) {
  if (runs == nullptr || rowOffsets == nullptr || width <= 0) return;
  // The visible rows of the sprite: dstY = -2, height = 10 and dstH = 5 give top 2 and bottom 7,
  // so rows 2 to 6 are drawn.
  const int64_t top = std::max<int64_t>(0, -int64_t{dstY});
  const int64_t bottom = std::min<int64_t>(height, int64_t{dstH} - dstY);
  if (top >= bottom) return;
  // p is 64-bit so that p + 3 cannot wrap for an offset near the 32-bit limit; an offset past
  // runsWords then simply draws nothing.
  uint64_t p = rowOffsets[top];
  while (p + 3 <= runsWords) {
    const int64_t sy = runs[p];
    int64_t sx = runs[p + 1];
    uint32_t length = runs[p + 2];
    p += 3;
    if (sy < top || sy >= bottom) return;
    // A keyed span's key follows its length; its pixels of that key are left.
    uint32_t key = 0x10000;
    if (length & kKeyedSpan) {
      if (p >= runsWords) return;
      key = runs[p++];
      // Takes the flag off, leaving the count of pixels that follow the key.
      length &= kRunsMaxLength;
    }
    // Pixels outside the sprite or the destination are still stepped over, so that p ends at the
    // next run's header.
    for (; length > 0 && p < runsWords; --length, ++p, ++sx) {
      const int64_t x = dstX + sx;
      if (sx < width && x >= 0 && x < dstW && runs[p] != key) f(x, dstY + sy, runs[p]);
    }
  }
}

// The Config goes unused: a keyed span brings its own key, and the pixels are copied as stored.
void Clipper_Runs_Blt(const Config&, int32_t dstW, int32_t dstH, uint16_t* dst, int32_t dstPitch,
                      int32_t dstX, int32_t dstY, int32_t width, int32_t height,
                      const uint16_t* runs, uint32_t runsWords, const uint32_t* rowOffsets) {
  ForEachRunPixel(dstW, dstH, dstX, dstY, width, height, runs, runsWords, rowOffsets,
                  [&](int64_t x, int64_t y, uint16_t s) { Store(dst, dstPitch, x, y, s); });
}

// Cd + (Cs * level) div 32, held at the channel's maximum.
void Clipper_Runs_Add_Blt(const Config& cfg, int32_t dstW, int32_t dstH, uint16_t* dst,
                          int32_t dstPitch, int32_t dstX, int32_t dstY, int32_t width,
                          int32_t height, const uint16_t* runs, uint32_t runsWords,
                          const uint32_t* rowOffsets, uint32_t level) {
  // Level 0 leaves the destination unchanged and 32 adds the source in full. With k = 16, a source
  // red of 20 adds 10, and a destination red of 25 is held at 31 instead of spilling out of its
  // bits.
  const int k = Level(level);
  const bool is565 = cfg.Is565;
  ForEachRunPixel(
      dstW, dstH, dstX, dstY, width, height, runs, runsWords, rowOffsets,
      [&](int64_t x, int64_t y, uint16_t s) {
        const Rgb cs = Split(s, is565), cd = Split(Load(dst, dstPitch, x, y), is565);
        const int greenMax = is565 ? 63 : 31;
        Store(dst, dstPitch, x, y,
              Join(Rgb{std::min(31, cd.r + cs.r * k / 32), std::min(greenMax, cd.g + cs.g * k / 32),
                       std::min(31, cd.b + cs.b * k / 32)},
                   is565));
      });
}

}  // namespace

// The entries are matched to the members of BlitSet by position. Several blits share a signature,
// such as the three that end in a strength value or the two forms of Reduce, so swapping them
// would compile and call the wrong one.
const BlitSet& ReferenceBlits() {
  static constexpr BlitSet set{Normal_Blt,
                               Clipper_Blt,
                               Clipper_ColorKey_Blt,
                               Clipper_Alpha_ColorKey_Blt,
                               Clipper_BlackAlpha_ColorKey_Blt,
                               Clipper_LightAlpha_ColorKey_Blt,
                               Clipper_AlphaChannel_Blt,
                               Clipper_AlphaChannel_Blt2,
                               Clipper_Alpha_Fill,
                               Reduce<false>,
                               Reduce<true>,
                               Clipper_Runs_Blt,
                               Clipper_Runs_Add_Blt};
  return set;
}

}  // namespace spriteblit
