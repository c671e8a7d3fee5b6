/*
 * Chooses how pages reach the window and, for the framebuffer way, writes them there. The choice
 * rests on the environment, SDL's driver list, the GL probe and, once a renderer exists, its
 * reported name. Present fits the page into the window, then converts 16-bit pixels through a
 * lookup table and a column map, touching only rows marked as changed. The shown fields describe
 * what the window holds after the last successful present; whenever that is in doubt shownValid_
 * goes false and the next present redraws everything.
 */
#include "platform/display_present.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/gl_probe.h"
#include "platform/x11_queries.h"

namespace {
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Sizes are compared first because std::equal reads as many characters of b as a has. The casts
  // keep bytes above 0x7F from reaching tolower as negative values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Goes by the drivers SDL lists and creates no renderer, so it can be asked before the choice is
// made.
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

// The largest centred box with the source's aspect. A page of 800 x 600 in 1920 x 1080: 1920 * 600
// exceeds 1080 * 800, so the height fills, the width is 1080 * 800 / 600 = 1440, and the box
// starts at x = 240. Products are 64-bit so that large sizes cannot overflow; a size of 0 or less
// gives an empty box instead of a division by zero.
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
  // The X11 query runs only on X11, as the && stops before it elsewhere.
  return GlDrawnInSoftware(onX, onX && X11OffersDirectRendering(window));
}

TPresentation ForcedPresentation(TPresentation setting) {
  if (const char* forced = std::getenv("CLIENT_PRESENTATION")) {
    // An unknown name reads as prAuto and leaves the setting in force, so the environment can
    // force a way but cannot undo a forced one.
    const TPresentation p = PresentationFromName(forced);
    if (p != prAuto) return p;
  }
  return setting;
}

bool RendererIsHardware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (!(info.flags & SDL_RENDERER_ACCELERATED) || !info.name) return false;
  // The prefix takes in the GL ES drivers too. SDL flags GL renderers as accelerated even when
  // Mesa draws them on the processor, so for these the GL renderer name decides below.
  if (std::strncmp(info.name, "opengl", 6) != 0) return true;
  // The GL renderer's context is current on this thread.
  using TGetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int GlRenderer = 0x1F01;
  auto getString = reinterpret_cast<TGetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(GlRenderer) : nullptr;
  // With no name to judge by, the accelerated flag is believed.
  if (!name) return true;
  const std::string text(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (text.find(soft) != std::string::npos) return false;
  return true;
}

// SDL converts all 65536 pixel values once, laid out as a 256 x 256 picture, so that each later
// pixel costs one lookup. Handles window formats of 2 or 4 bytes only; Present turns the others
// away first.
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
    // Two-byte results are packed as 16-bit values, while the table's entries are 32-bit: they are
    // converted aside and widened one by one.
    std::vector<uint16_t> narrow(65536);
    SDL_ConvertPixels(256, 256, pageFormat, every.data(), 256 * 2, windowFormat.format,
                      narrow.data(), 256 * 2);
    std::copy(narrow.begin(), narrow.end(), table_.begin());
  }
  tableFrom_ = pageFormat;
  tableTo_ = windowFormat.format;
}

// Maps each window column to its page column, rounding down: with 800 columns shown in 1440, x =
// 720 reads column 400 and x = 1439 reads 799, never past the row's end.
void TFramebufferPresenter::PrepareColumns(int32_t width, int32_t boxWidth) {
  if (columnsWidth_ == boxWidth && columnsSource_ == width) return;
  columns_.resize(size_t(std::max(boxWidth, 0)));
  for (int32_t x = 0; x < boxWidth; ++x)
    columns_[size_t(x)] = int32_t(int64_t(x) * width / boxWidth);
  columnsWidth_ = boxWidth;
  columnsSource_ = width;
}

// Fills changed_ with the page rows to convert, which is every row when the window's content is
// unknown or the marks do not fit the height. False means there is nothing to send.
bool TFramebufferPresenter::FindChangedRows(const std::vector<uint8_t>& changedRows,
                                            int32_t height) {
  const size_t rows = size_t(std::max(height, 0));
  if (!shownValid_ || changedRows.size() != rows) {
    changed_.assign(rows, 1);
    return rows > 0;
  }
  changed_ = changedRows;
  return std::find(changed_.begin(), changed_.end(), uint8_t(1)) != changed_.end();
}

namespace {
// Converts the letterbox's rows whose page row changed; the spans of such
// rows, in window pixels, go to `spans`.
template <typename TPixel>
void ConvertRows(const std::vector<uint32_t>& table, const std::vector<int32_t>& columns,
                 const std::vector<uint8_t>& changed, const uint16_t* pixels, int32_t stride,
                 int32_t width, int32_t height, const SDL_Rect& box, SDL_Surface& out,
                 std::vector<SDL_Rect>& spans) {
  auto* base = static_cast<uint8_t*>(out.pixels);
  spans.clear();
  for (int32_t y = 0; y < box.h; ++y) {
    // Several window rows can read one page row: with 600 rows shown in 1080, window rows 0 and 1
    // read page row 0, and 2 and 3 read row 1. If both page rows changed, the four join into one
    // span.
    const size_t from = size_t(int64_t(y) * height / box.h);
    if (!changed[from]) continue;
    if (!spans.empty() && spans.back().y + spans.back().h == box.y + y)
      ++spans.back().h;
    else
      spans.push_back(SDL_Rect{box.x, box.y + y, box.w, 1});
    const uint16_t* src = pixels + from * size_t(stride);
    // The pitch counts bytes, so the row is found on the byte pointer; box.x counts pixels and is
    // added after the cast.
    auto* dst = reinterpret_cast<TPixel*>(base + size_t(box.y + y) * size_t(out.pitch)) + box.x;
    if (box.w == width) {
      for (int32_t x = 0; x < width; ++x) dst[x] = TPixel(table[src[x]]);
    } else {
      for (int32_t x = 0; x < box.w; ++x) dst[x] = TPixel(table[src[columns[size_t(x)]]]);
    }
  }
}
}  // namespace

bool TFramebufferPresenter::Present(SDL_Window* window, const uint16_t* pixels, int32_t stride,
                                    int32_t width, int32_t height, Uint32 pageFormat,
                                    const std::vector<uint8_t>& changedRows) {
  // Fetched anew on each present, since a resize makes SDL replace the surface.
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
    // Wraps the page's memory without copying it; the blit only reads it, and freeing the surface
    // leaves the pixels alone.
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
  // Must follow the comparison above: it updates tableFrom_ and tableTo_, and run earlier it would
  // hide a format change, leaving unchanged rows in the old format.
  PrepareTable(pageFormat, *out->format);
  PrepareColumns(width, box.w);
  // The window already shows this page, so success is reported without an update.
  if (!FindChangedRows(changedRows, height)) return true;
  if (whole) {
    const Uint32 black = SDL_MapRGB(out->format, 0, 0, 0);
    // The bars are painted only on a whole present, as partial ones stay inside the box. In the
    // 1920 x 1080 case the left and right bars are 240 wide, and the top and bottom ones have no
    // height and are skipped.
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
  if (bpp == 4)
    ConvertRows<uint32_t>(table_, columns_, changed_, pixels, stride, width, height, box, *out,
                          rects_);
  else
    ConvertRows<uint16_t>(table_, columns_, changed_, pixels, stride, width, height, box, *out,
                          rects_);
  if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
  // A whole present sends the full window because rects_ covers the box but not the bars.
  const bool sent =
      whole ? SDL_UpdateWindowSurface(window) == 0
            : SDL_UpdateWindowSurfaceRects(window, rects_.data(), int(rects_.size())) == 0;
  // After a failed update the window's content is unknown, so the next present starts over with
  // every row.
  shownValid_ = sent;
  shownOn_ = out;
  shownW_ = out->w;
  shownH_ = out->h;
  shownPageW_ = width;
  shownPageH_ = height;
  return sent;
}
