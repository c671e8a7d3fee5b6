#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/display.h"

TDisplayPixelFormat TDirectDraw::DisplayMode() const {
  if (format_ == sfRgb555) return TDisplayPixelFormat{0x7C00, 0x03E0, 0x001F, 16};
  return TDisplayPixelFormat{0xF800, 0x07E0, 0x001F, 16};
}

namespace {
// Rows padded to 16 pixels, as video memory pads them: code that walks the
// pixels has to honour the pitch.
int32_t RowStride(int32_t width) {
  return (width + 15) & ~15;
}

// Pixels of a source as a blit reads them; a copy when the source is the
// destination itself, so overlapping blits read the picture before the blit.
struct TSourceView {
  const uint16_t* bits = nullptr;
  int32_t stride = 0;
  int32_t width = 0;
  int32_t height = 0;
  uint16_t key = 0;
  std::vector<uint16_t> copy;

  uint16_t At(int32_t x, int32_t y) const { return bits[size_t(y) * size_t(stride) + size_t(x)]; }
};

// The part of srcRect that is inside the source and lands inside the
// destination, and where it lands.
struct TCopySpan {
  int32_t sx, sy, dx, dy, w, h;
};

bool ClipCopy(int64_t x, int64_t y, const TRect& srcRect, int32_t srcW, int32_t srcH, int32_t dstW,
              int32_t dstH, TCopySpan& span) {
  int64_t l = srcRect.Left, t = srcRect.Top, r = srcRect.Right, b = srcRect.Bottom;
  if (l >= r || t >= b) return false;
  if (l < 0) {
    x -= l;
    l = 0;
  }
  if (t < 0) {
    y -= t;
    t = 0;
  }
  r = std::min<int64_t>(r, srcW);
  b = std::min<int64_t>(b, srcH);
  if (x < 0) {
    l -= x;
    x = 0;
  }
  if (y < 0) {
    t -= y;
    y = 0;
  }
  r = std::min<int64_t>(r, l + (dstW - x));
  b = std::min<int64_t>(b, t + (dstH - y));
  if (l >= r || t >= b) return false;
  span = TCopySpan{int32_t(l), int32_t(t), int32_t(x), int32_t(y), int32_t(r - l), int32_t(b - t)};
  return true;
}

// Nearest-pixel mapping of destination columns (or rows) onto the source:
// each destination pixel takes the source pixel under its centre; -1 where
// that falls outside the source.
struct TAxisMap {
  int32_t first = 0;  // first destination pixel drawn
  std::vector<int32_t> source;
};

bool MapAxis(int32_t destLo, int32_t destHi, int32_t srcLo, int32_t srcHi, int32_t destSize,
             int32_t srcSize, TAxisMap& map) {
  if (destLo >= destHi || srcLo >= srcHi) return false;
  const int64_t dLen = int64_t(destHi) - destLo;
  const int64_t sLen = int64_t(srcHi) - srcLo;
  const int32_t lo = std::max(destLo, 0);
  const int32_t hi = std::min(destHi, destSize);
  if (lo >= hi) return false;
  map.first = lo;
  map.source.resize(size_t(hi - lo));
  for (int32_t d = lo; d < hi; ++d) {
    // Wide arithmetic: far-off rectangles must not overflow.
    const __int128 s = srcLo + (__int128(int64_t(d) - destLo) * 2 + 1) * sLen / (2 * dLen);
    map.source[size_t(d - lo)] = (s >= 0 && s < srcSize) ? int32_t(s) : -1;
  }
  return true;
}

uint16_t Blend(uint16_t src, uint16_t dst, uint32_t alpha, TSurfaceFormat format) {
  const uint32_t inv = 255 - alpha;
  auto mix = [&](uint32_t s, uint32_t d) { return (s * alpha + d * inv + 127) / 255; };
  if (format == sfRgb555) {
    const uint32_t r = mix((src >> 10) & 31, (dst >> 10) & 31);
    const uint32_t g = mix((src >> 5) & 31, (dst >> 5) & 31);
    const uint32_t b = mix(src & 31, dst & 31);
    return uint16_t((r << 10) | (g << 5) | b);
  }
  const uint32_t r = mix((src >> 11) & 31, (dst >> 11) & 31);
  const uint32_t g = mix((src >> 5) & 63, (dst >> 5) & 63);
  const uint32_t b = mix(src & 31, dst & 31);
  return uint16_t((r << 11) | (g << 5) | b);
}

}  // namespace

TDirectDrawSurface::TDirectDrawSurface(TDirectDraw* ddraw) {
  if (ddraw) {
    ddraw_ = ddraw->weak_from_this().lock();
    format_ = ddraw->Format();
  }
}

bool TDirectDrawSurface::IsLost() const {
  return ddraw_ && ddraw_->SurfacesLost();
}

void TDirectDrawSurface::SetSize(int32_t width, int32_t height) {
  locked_ = false;
  if (width <= 0 || height <= 0) {
    width_ = height_ = stride_ = 0;
    pixels_.clear();
    return;
  }
  width_ = width;
  height_ = height;
  stride_ = RowStride(width);
  pixels_.assign(size_t(stride_) * size_t(height_), 0);
}

bool TDirectDrawSurface::Lock(uint16_t*& bits, int32_t& pitch) {
  if (pixels_.empty() || locked_ || IsLost()) return false;
  locked_ = true;
  bits = pixels_.data();
  pitch = stride_ * 2;
  return true;
}

void TDirectDrawSurface::Unlock() {
  locked_ = false;
}

uint16_t TDirectDrawSurface::Pixel(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[size_t(y) * size_t(stride_) + size_t(x)];
}

bool TDirectDrawSurface::SwapPixels(std::vector<uint16_t>& pixels) {
  if (pixels_.empty() || stride_ != width_ || pixels.size() != pixels_.size() || locked_ ||
      IsLost())
    return false;
  pixels_.swap(pixels);
  return true;
}

void TDirectDrawSurface::CopyChangedRowsFrom(const TDirectDrawSurface& other,
                                             std::vector<uint8_t>& changed) {
  if (&other == this) return;
  const bool resized = other.width_ != width_ || other.height_ != height_;
  if (resized) SetSize(other.width_, other.height_);
  if (resized || changed.size() != size_t(height_)) changed.assign(size_t(height_), 1);
  if (pixels_.size() != other.pixels_.size()) {
    pixels_ = other.pixels_;
    return;
  }
  // A game standing still changes a few rows a frame: the compare reads what
  // the copy would have read and written, and the presenter then needs to
  // compare nothing.
  const size_t row = size_t(stride_);
  for (size_t y = 0; y < size_t(height_); ++y) {
    const uint16_t* from = other.pixels_.data() + y * row;
    uint16_t* to = pixels_.data() + y * row;
    if (std::memcmp(to, from, row * sizeof(uint16_t)) == 0) continue;
    std::memcpy(to, from, row * sizeof(uint16_t));
    changed[y] = 1;
  }
}

void TDirectDrawSurface::Fill(uint32_t colour) {
  FillRect(ClientRect(), colour);
}

void TDirectDrawSurface::FillRect(const TRect& rect, uint32_t colour) {
  TRect r;
  if (IsLost() || !IntersectRect(r, rect, ClientRect())) return;
  // The first row pixel by pixel, the others copied from it: a row's copy
  // costs a fraction of its stores, most of all in the sanitizers' builds,
  // which check each store (every frame begins with a whole-surface fill).
  const size_t width = size_t(r.Right - r.Left);
  uint16_t* first = pixels_.data() + size_t(r.Top) * size_t(stride_) + size_t(r.Left);
  std::fill(first, first + width, uint16_t(colour));
  for (int32_t y = r.Top + 1; y < r.Bottom; ++y)
    std::memcpy(first + size_t(y - r.Top) * size_t(stride_), first, width * 2);
}

namespace {
// One row of a keyed blit: every source pixel but the key replaces the one
// below it. Eight pixels at a time where the processor has SSE2 (every
// x86-64 does): the windows' frames and buttons are keyed blits, drawn every
// frame.
void DrawSurfaceKeyedRow(uint16_t* out, const uint16_t* in, int32_t width, uint16_t key) {
  int32_t i = 0;
#if defined(__SSE2__)
  const __m128i keys = _mm_set1_epi16(int16_t(key));
  for (; i + 8 <= width; i += 8) {
    const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
    const __m128i keyed = _mm_cmpeq_epi16(source, keys);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     _mm_or_si128(_mm_and_si128(keyed, below), _mm_andnot_si128(keyed, source)));
  }
#endif
  for (; i < width; ++i)
    if (in[i] != key) out[i] = in[i];
}

bool View(const TDirectDrawSurface* source, const TDirectDrawSurface* dest, TSourceView& view) {
  if (!source || source->Width() == 0 || source->Height() == 0 || source->IsLost()) return false;
  if (dest->Width() == 0 || dest->IsLost()) return false;
  view.width = source->Width();
  view.height = source->Height();
  view.key = source->TransparentColor;
  return true;
}
}  // namespace

void TDirectDrawSurface::Draw(int32_t x, int32_t y, const TRect& srcRect,
                              const TDirectDrawSurface* source, bool transparent) {
  TSourceView src;
  if (!View(source, this, src)) return;
  TCopySpan span;
  if (!ClipCopy(x, y, srcRect, src.width, src.height, width_, height_, span)) return;
  src.bits = source->pixels_.data();
  src.stride = source->stride_;
  if (source == this) {
    src.copy = pixels_;
    src.bits = src.copy.data();
  }
  for (int32_t row = 0; row < span.h; ++row) {
    uint16_t* out = pixels_.data() + size_t(span.dy + row) * size_t(stride_) + size_t(span.dx);
    const uint16_t* in = src.bits + size_t(span.sy + row) * size_t(src.stride) + size_t(span.sx);
    // Never the same pixels: a blit onto its own surface reads a copy.
    if (!transparent) {
      std::memcpy(out, in, size_t(span.w) * 2);
      continue;
    }
    DrawSurfaceKeyedRow(out, in, span.w, src.key);
  }
}

void TDirectDrawSurface::Draw(int32_t x, int32_t y, const TDirectDrawSurface* source,
                              bool transparent) {
  if (!source) return;
  Draw(x, y, source->ClientRect(), source, transparent);
}

namespace {
// The scaled blits share everything but what they do with a pixel.
template <typename PutPixel>
void Scaled(std::vector<uint16_t>& pixels, int32_t stride, int32_t width, int32_t height,
            const TRect& destRect, const TRect& srcRect, const TSourceView& src, bool transparent,
            PutPixel put) {
  TAxisMap cols, rows;
  if (!MapAxis(destRect.Left, destRect.Right, srcRect.Left, srcRect.Right, width, src.width, cols))
    return;
  if (!MapAxis(destRect.Top, destRect.Bottom, srcRect.Top, srcRect.Bottom, height, src.height,
               rows))
    return;
  for (size_t r = 0; r < rows.source.size(); ++r) {
    const int32_t sy = rows.source[r];
    if (sy < 0) continue;
    uint16_t* out = pixels.data() + size_t(rows.first + int32_t(r)) * size_t(stride);
    for (size_t c = 0; c < cols.source.size(); ++c) {
      const int32_t sx = cols.source[c];
      if (sx < 0) continue;
      const uint16_t p = src.At(sx, sy);
      if (transparent && p == src.key) continue;
      uint16_t& d = out[size_t(cols.first) + c];
      d = put(p, d);
    }
  }
}
}  // namespace

void TDirectDrawSurface::StretchDraw(const TRect& destRect, const TRect& srcRect,
                                     const TDirectDrawSurface* source, bool transparent) {
  TSourceView src;
  if (!View(source, this, src)) return;
  src.bits = source->pixels_.data();
  src.stride = source->stride_;
  if (source == this) {
    src.copy = pixels_;
    src.bits = src.copy.data();
  }
  Scaled(pixels_, stride_, width_, height_, destRect, srcRect, src, transparent,
         [](uint16_t s, uint16_t) { return s; });
}

void TDirectDrawSurface::DrawAlpha(const TRect& destRect, const TRect& srcRect,
                                   const TDirectDrawSurface* source, bool transparent,
                                   uint8_t alpha) {
  TSourceView src;
  if (!View(source, this, src)) return;
  src.bits = source->pixels_.data();
  src.stride = source->stride_;
  if (source == this) {
    src.copy = pixels_;
    src.bits = src.copy.data();
  }
  const TSurfaceFormat format = format_;
  Scaled(pixels_, stride_, width_, height_, destRect, srcRect, src, transparent,
         [alpha, format](uint16_t s, uint16_t d) { return Blend(s, d, alpha, format); });
}
