#include "platform/display_present.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/gl_probe.h"
#include "platform/x11_queries.h"

namespace {
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

bool SdlHasHardwareRenderer() {
  const int count = SDL_GetNumRenderDrivers();
  for (int i = 0; i < count; ++i) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(i, &info) != 0 || !info.name) continue;
    if (std::strcmp(info.name, "software") != 0 && (info.flags & SDL_RENDERER_ACCELERATED))
      return true;
  }
  return false;
}

bool OnX11() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::strcmp(driver, "x11") == 0;
}
}  // namespace

SDL_Rect Letterbox(int outW, int outH, int srcW, int srcH) {
  if (outW <= 0 || outH <= 0 || srcW <= 0 || srcH <= 0) return SDL_Rect{0, 0, 0, 0};
  int w = outW;
  int h = outH;
  if (int64_t(outW) * srcH <= int64_t(outH) * srcW)
    h = int(int64_t(outW) * srcH / srcW);
  else
    w = int(int64_t(outH) * srcW / srcH);
  return SDL_Rect{(outW - w) / 2, (outH - h) / 2, w, h};
}

TPresentation PresentationFromName(std::string_view name) {
  if (EqualsIgnoringCase(name, "renderer")) return prRenderer;
  if (EqualsIgnoringCase(name, "framebuffer")) return prFramebuffer;
  return prAuto;
}

bool WouldRenderInSoftware(SDL_Window* window) {
  if (!SdlHasHardwareRenderer()) return true;
  const bool onX = OnX11();
  return GlDrawnInSoftware(onX, onX && X11OffersDirectRendering(window));
}

TPresentation ForcedPresentation(TPresentation setting) {
  if (const char* forced = std::getenv("CLIENT_PRESENTATION")) {
    const TPresentation p = PresentationFromName(forced);
    if (p != prAuto) return p;
  }
  return setting;
}

bool RendererIsHardware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (!(info.flags & SDL_RENDERER_ACCELERATED) || !info.name) return false;
  if (std::strncmp(info.name, "opengl", 6) != 0) return true;
  // The GL renderer's context is current on this thread.
  using TGetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int GlRenderer = 0x1F01;
  auto getString = reinterpret_cast<TGetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(GlRenderer) : nullptr;
  if (!name) return true;
  const std::string text(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (text.find(soft) != std::string::npos) return false;
  return true;
}

namespace {
// The window's pixel of a 5-6-5 page pixel with each channel widened to 8
// bits as SDL's converter widens them (five bits v to 8v + 7v/31, six bits to
// 4v + v/24, the quotients rounded down: mul-high by 2115 and 2731 gives them
// exactly for these ranges), at the window's channel shifts (each of 0, 8,
// 16), over the bits every pixel has. Taken only where it gives every value
// of the converter's own table.
uint32_t PresentWidenPixel565(uint32_t p, int32_t redShift, int32_t greenShift, int32_t blueShift,
                              uint32_t fill) {
  const uint32_t r = p >> 11, g = (p >> 5) & 63, b = p & 31;
  const uint32_t red = (r << 3) + ((7 * r * 2115) >> 16);
  const uint32_t green = (g << 2) + ((g * 2731) >> 16);
  const uint32_t blue = (b << 3) + ((7 * b * 2115) >> 16);
  return fill | (red << redShift) | (green << greenShift) | (blue << blueShift);
}

void PresentWidenRow565(const uint16_t* src, uint32_t* dst, size_t count, int32_t redShift,
                        int32_t greenShift, int32_t blueShift, uint32_t fill) {
  size_t x = 0;
#if defined(__SSE2__)
  const __m128i lowFill = _mm_set1_epi16(int16_t(fill & 0xFFFF));
  const __m128i highFill = _mm_set1_epi16(int16_t(fill >> 16));
  const __m128i five = _mm_set1_epi16(31);
  const __m128i six = _mm_set1_epi16(63);
  const __m128i seven = _mm_set1_epi16(7);
  const __m128i by31 = _mm_set1_epi16(2115);
  const __m128i by24 = _mm_set1_epi16(int16_t(2731));
  // Where each channel goes: 0 red, 1 green, 2 blue at bits 0, 8 and 16.
  int at[3] = {0, 0, 0};
  at[redShift / 8] = 0;
  at[greenShift / 8] = 1;
  at[blueShift / 8] = 2;
  for (; x + 8 <= count; x += 8) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
    const __m128i r = _mm_srli_epi16(p, 11);
    const __m128i g = _mm_and_si128(_mm_srli_epi16(p, 5), six);
    const __m128i b = _mm_and_si128(p, five);
    __m128i channel[3];
    channel[0] =
        _mm_add_epi16(_mm_slli_epi16(r, 3), _mm_mulhi_epu16(_mm_mullo_epi16(r, seven), by31));
    channel[1] = _mm_add_epi16(_mm_slli_epi16(g, 2), _mm_mulhi_epu16(g, by24));
    channel[2] =
        _mm_add_epi16(_mm_slli_epi16(b, 3), _mm_mulhi_epu16(_mm_mullo_epi16(b, seven), by31));
    // The low half of a 32-bit pixel holds the channels at 0 and 8, the high
    // half the one at 16.
    const __m128i low =
        _mm_or_si128(lowFill, _mm_or_si128(channel[at[0]], _mm_slli_epi16(channel[at[1]], 8)));
    const __m128i high = _mm_or_si128(highFill, channel[at[2]]);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_unpacklo_epi16(low, high));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x + 4), _mm_unpackhi_epi16(low, high));
  }
#endif
  for (; x < count; ++x)
    dst[x] = PresentWidenPixel565(src[x], redShift, greenShift, blueShift, fill);
}

bool PresentShiftFits(int32_t shift) {
  return shift == 0 || shift == 8 || shift == 16;
}
}  // namespace

void TFramebufferPresenter::PrepareTable(Uint32 pageFormat, const SDL_PixelFormat& windowFormat) {
  if (tableFrom_ == pageFormat && tableTo_ == windowFormat.format && !table_.empty()) return;
  std::vector<uint16_t> every(65536);
  for (uint32_t v = 0; v < every.size(); ++v) every[v] = uint16_t(v);
  table_.assign(65536, 0);
  const int bpp = windowFormat.BytesPerPixel;
  if (bpp == 4) {
    SDL_ConvertPixels(256, 256, pageFormat, every.data(), 256 * 2, windowFormat.format,
                      table_.data(), 256 * 4);
  } else {
    std::vector<uint16_t> narrow(65536);
    SDL_ConvertPixels(256, 256, pageFormat, every.data(), 256 * 2, windowFormat.format,
                      narrow.data(), 256 * 2);
    std::copy(narrow.begin(), narrow.end(), table_.begin());
  }
  tableFrom_ = pageFormat;
  tableTo_ = windowFormat.format;
  // A faster way is taken only where it gives every value of the table.
  rowWay_ = TRowWay::Table;
  if (bpp == 2) {
    bool same = true;
    for (uint32_t v = 0; v < table_.size() && same; ++v) same = table_[v] == v;
    if (same) rowWay_ = TRowWay::Same;
  } else if (pageFormat == SDL_PIXELFORMAT_RGB565 && PresentShiftFits(windowFormat.Rshift) &&
             PresentShiftFits(windowFormat.Gshift) && PresentShiftFits(windowFormat.Bshift) &&
             windowFormat.Rshift != windowFormat.Gshift &&
             windowFormat.Gshift != windowFormat.Bshift &&
             windowFormat.Rshift != windowFormat.Bshift) {
    redShift_ = windowFormat.Rshift;
    greenShift_ = windowFormat.Gshift;
    blueShift_ = windowFormat.Bshift;
    fill_ = table_[0];
    std::vector<uint32_t> widened(table_.size());
    PresentWidenRow565(every.data(), widened.data(), every.size(), redShift_, greenShift_,
                       blueShift_, fill_);
    bool same = widened == table_;
    for (uint32_t v = 0; v < table_.size() && same; ++v)
      same = PresentWidenPixel565(v, redShift_, greenShift_, blueShift_, fill_) == table_[v];
    if (same) rowWay_ = TRowWay::Widened;
  }
}

void TFramebufferPresenter::PrepareColumns(int32_t width, int32_t boxWidth) {
  if (columnsWidth_ == boxWidth && columnsSource_ == width) return;
  columns_.resize(size_t(std::max(boxWidth, 0)));
  for (int32_t x = 0; x < boxWidth; ++x)
    columns_[size_t(x)] = int32_t(int64_t(x) * width / boxWidth);
  columnsWidth_ = boxWidth;
  columnsSource_ = width;
}

bool TFramebufferPresenter::FindChangedRows(const std::vector<TRowSpan>& changedRows, int32_t width,
                                            int32_t height) {
  const size_t rows = size_t(std::max(height, 0));
  if (!shownValid_ || changedRows.size() != rows) {
    changed_.assign(rows, TRowSpan{0, width});
    return rows > 0 && width > 0;
  }
  changed_ = changedRows;
  bool any = false;
  for (TRowSpan& span : changed_) {
    // Held to the page, whatever the flips marked.
    span.Left = std::max(span.Left, 0);
    span.Right = std::min(span.Right, width);
    any = any || !span.Empty();
  }
  return any;
}

namespace {
// Converts the letterbox's rows whose page row changed, unscaled only their
// changed pixels; the rectangles of such rows, in window pixels, go to
// `spans` (rows one below the other in one, as wide as the widest).
template <typename TPixel, typename TRow>
void ConvertRows(const std::vector<uint32_t>& table, const std::vector<int32_t>& columns,
                 const std::vector<TRowSpan>& changed, const uint16_t* pixels, int32_t stride,
                 int32_t width, int32_t height, const SDL_Rect& box, SDL_Surface& out,
                 std::vector<SDL_Rect>& spans, const TRow& unscaledRow) {
  auto* base = static_cast<uint8_t*>(out.pixels);
  spans.clear();
  for (int32_t y = 0; y < box.h; ++y) {
    const size_t from = size_t(int64_t(y) * height / box.h);
    const TRowSpan& span = changed[from];
    if (span.Empty()) continue;
    const bool unscaled = box.w == width;
    const int32_t left = unscaled ? span.Left : 0;
    const int32_t right = unscaled ? span.Right : box.w;
    if (!spans.empty() && spans.back().y + spans.back().h == box.y + y) {
      SDL_Rect& last = spans.back();
      const int32_t lastRight = last.x + last.w;
      last.x = std::min(last.x, box.x + left);
      last.w = std::max(lastRight, box.x + right) - last.x;
      ++last.h;
    } else {
      spans.push_back(SDL_Rect{box.x + left, box.y + y, right - left, 1});
    }
    const uint16_t* src = pixels + from * size_t(stride);
    auto* dst = reinterpret_cast<TPixel*>(base + size_t(box.y + y) * size_t(out.pitch)) + box.x;
    if (unscaled) {
      unscaledRow(src + left, dst + left, size_t(right - left));
    } else {
      for (int32_t x = 0; x < box.w; ++x) dst[x] = TPixel(table[src[columns[size_t(x)]]]);
    }
  }
}
}  // namespace

bool TFramebufferPresenter::Present(SDL_Window* window, const uint16_t* pixels, int32_t stride,
                                    int32_t width, int32_t height, Uint32 pageFormat,
                                    const std::vector<TRowSpan>& changedRows) {
  SDL_Surface* out = SDL_GetWindowSurface(window);
  if (!out || !out->format) {
    // The rows marked now are forgotten: the next present sends all.
    shownValid_ = false;
    return false;
  }
  const SDL_Rect box = Letterbox(out->w, out->h, width, height);
  const int bpp = out->format->BytesPerPixel;
  if (bpp != 2 && bpp != 4) {
    // An unusual window format: SDL's own scaled blit, slower but right.
    shownValid_ = false;
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint16_t*>(pixels), width,
                                                           height, 16, stride * 2, pageFormat);
    if (!page) return false;
    SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
    SDL_Rect dst = box;
    SDL_BlitScaled(page, nullptr, out, &dst);
    SDL_FreeSurface(page);
    return SDL_UpdateWindowSurface(window) == 0;
  }
  // A new framebuffer (the window was resized) holds nothing of the old one.
  if (out != shownOn_ || out->w != shownW_ || out->h != shownH_ || width != shownPageW_ ||
      height != shownPageH_ || tableTo_ != out->format->format || tableFrom_ != pageFormat)
    shownValid_ = false;
  const bool whole = !shownValid_;
  PrepareTable(pageFormat, *out->format);
  PrepareColumns(width, box.w);
  if (!FindChangedRows(changedRows, width, height)) return true;
  if (whole) {
    const Uint32 black = SDL_MapRGB(out->format, 0, 0, 0);
    const SDL_Rect bars[4] = {{0, 0, out->w, box.y},
                              {0, box.y + box.h, out->w, out->h - box.y - box.h},
                              {0, box.y, box.x, box.h},
                              {box.x + box.w, box.y, out->w - box.x - box.w, box.h}};
    for (const SDL_Rect& bar : bars)
      if (bar.w > 0 && bar.h > 0) SDL_FillRect(out, &bar, black);
  }
  if (SDL_MUSTLOCK(out) && SDL_LockSurface(out) != 0) {
    shownValid_ = false;
    return false;
  }
  const auto tableRow = [this](const uint16_t* src, auto* dst, size_t count) {
    using TPixel = std::remove_pointer_t<decltype(dst)>;
    for (size_t x = 0; x < count; ++x) dst[x] = TPixel(table_[src[x]]);
  };
  if (bpp == 4 && rowWay_ == TRowWay::Widened)
    ConvertRows<uint32_t>(table_, columns_, changed_, pixels, stride, width, height, box, *out,
                          rects_, [this](const uint16_t* src, uint32_t* dst, size_t count) {
                            PresentWidenRow565(src, dst, count, redShift_, greenShift_, blueShift_,
                                               fill_);
                          });
  else if (bpp == 4)
    ConvertRows<uint32_t>(table_, columns_, changed_, pixels, stride, width, height, box, *out,
                          rects_, tableRow);
  else if (rowWay_ == TRowWay::Same)
    ConvertRows<uint16_t>(table_, columns_, changed_, pixels, stride, width, height, box, *out,
                          rects_, [](const uint16_t* src, uint16_t* dst, size_t count) {
                            std::memcpy(dst, src, count * sizeof(uint16_t));
                          });
  else
    ConvertRows<uint16_t>(table_, columns_, changed_, pixels, stride, width, height, box, *out,
                          rects_, tableRow);
  if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
  const bool sent =
      whole ? SDL_UpdateWindowSurface(window) == 0
            : SDL_UpdateWindowSurfaceRects(window, rects_.data(), int(rects_.size())) == 0;
  shownValid_ = sent;
  shownOn_ = out;
  shownW_ = out->w;
  shownH_ = out->h;
  shownPageW_ = width;
  shownPageH_ = height;
  return sent;
}
