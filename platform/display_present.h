#pragma once
// Inside the display: the choice of how an SDL window presents its pages,
// and the framebuffer way of doing it. Only the display includes this.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/display.h"

// Where a surface goes in an output of the given size: as large as fits,
// keeping the aspect, centred, with black bars on the rest.
SDL_Rect Letterbox(int outW, int outH, int srcW, int srcH);

// The way a new window must present: CLIENT_PRESENTATION in the environment
// when it names one, else the setting; prAuto leaves it to the machine (see
// WouldRenderInSoftware).
TPresentation ForcedPresentation(TPresentation setting);

// Whether the window's renderer would be drawn by the processor, found
// without loading the GL driver: an SDL without a hardware renderer, or
// what GlDrawnInSoftware finds for the window's X server.
bool WouldRenderInSoftware(SDL_Window* window);

// Whether the renderer just made draws on a graphics device: false for
// SDL's software renderer and for OpenGL drawn by Mesa's software drivers,
// the safety net for a machine whose device node and X server promised more.
bool RendererIsHardware(SDL_Renderer* renderer);

// The page written straight into the window's framebuffer in one pass: each
// 16-bit pixel becomes the window's format through a table that SDL's own
// converter fills (so the colours are those of SDL's blits), scaled to the
// letterbox by the nearest pixel, with black bars. Only the rows that the
// flips changed since the page presented before are converted and sent: a
// game standing still changes a few figures' rows a frame, and the rest costs
// nothing.
class TFramebufferPresenter {
 public:
  // False when the window has no framebuffer to give. `changedRows` marks the
  // page's rows that changed since the last call (one byte a row; another
  // size marks them all).
  bool Present(SDL_Window* window, const uint16_t* pixels, int32_t stride, int32_t width,
               int32_t height, Uint32 pageFormat, const std::vector<uint8_t>& changedRows);
  // The window lost what it showed (uncovered, resized): the next present
  // sends the whole of it.
  void Invalidate() { shownValid_ = false; }

 private:
  // The page's rows to send: those the flips changed, or all of them when the
  // window shows nothing of the page; answers whether there is any.
  bool FindChangedRows(const std::vector<uint8_t>& changedRows, int32_t height);

  void PrepareTable(Uint32 pageFormat, const SDL_PixelFormat& windowFormat);
  void PrepareColumns(int32_t width, int32_t boxWidth);

  std::vector<uint32_t> table_;  // page pixel -> window pixel
  Uint32 tableFrom_ = 0;
  Uint32 tableTo_ = 0;
  std::vector<int32_t> columns_;  // box column -> page column
  int32_t columnsWidth_ = -1;
  int32_t columnsSource_ = -1;
  std::vector<uint8_t> changed_;  // per page row
  // Whether the window shows the page as last sent, and where it went.
  bool shownValid_ = false;
  SDL_Surface* shownOn_ = nullptr;
  int32_t shownW_ = 0;
  int32_t shownH_ = 0;
  int32_t shownPageW_ = 0;
  int32_t shownPageH_ = 0;
  std::vector<SDL_Rect> rects_;
};
