#pragma once
// The display: 16-bit memory surfaces with the blits the game draws with, and
// the display component that owns the 800 x 600 back surface, the primary
// page that a flip shows, and the input events of the game surface.
//
// Pixels are 16-bit, RGB565 unless the display is asked for RGB555; every
// surface of one display shares its format. Colours handed to fills and the
// colour key are raw pixel values of that format.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ani_cursor.h"
#include "platform/types.h"

enum TSurfaceFormat : uint8_t { sfRgb565, sfRgb555 };

// How the pages reach the screen: through a renderer (a streaming texture
// that the graphics device draws), or written by the processor straight into
// the window's framebuffer. The choice is made when the window opens: the
// renderer where the machine has a graphics device that renders, the
// framebuffer where OpenGL would be drawn in software (which costs a core
// most of a tick). prAuto makes that choice; the other two force one.
enum TPresentation : uint8_t { prAuto, prRenderer, prFramebuffer };
// "renderer" or "framebuffer", in any case; any other name chooses.
TPresentation PresentationFromName(std::string_view name);

class TSdlWindow;
struct TDisplayPage;

// The display mode's pixel layout as the client asks for it (the red mask
// 0x7C00 tells an RGB555 display).
struct TDisplayPixelFormat {
  uint32_t RBitMask = 0;
  uint32_t GBitMask = 0;
  uint32_t BBitMask = 0;
  uint32_t RGBBitCount = 16;
};

// What surfaces are made on: it carries the display's pixel format and
// whether its surfaces are lost. Surfaces keep it alive, so a surface that
// outlives the display component stays safe to use.
class TDirectDraw : public std::enable_shared_from_this<TDirectDraw> {
 public:
  explicit TDirectDraw(TSurfaceFormat format) : format_(format) {}
  TSurfaceFormat Format() const { return format_; }
  TDisplayPixelFormat DisplayMode() const;
  bool SurfacesLost() const { return lost_.load(); }

 private:
  friend class TDXDraw;
  TSurfaceFormat format_;
  std::atomic<bool> lost_{false};
};

class TDirectDrawSurface {
 public:
  // A surface of no size; made on a display it takes the display's format
  // and is lost with its surfaces, without one it is RGB565.
  explicit TDirectDrawSurface(TDirectDraw* ddraw = nullptr);
  TDirectDrawSurface(const TDirectDrawSurface&) = delete;
  TDirectDrawSurface& operator=(const TDirectDrawSurface&) = delete;

  // New pixels, all 0. A size of 0 or less on either axis leaves no pixels.
  void SetSize(int32_t width, int32_t height);
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  TRect ClientRect() const { return TRect{0, 0, width_, height_}; }
  TSurfaceFormat Format() const { return format_; }
  bool IsLost() const;

  // Direct pixel access. Rows are padded like video memory, so the pitch (in
  // bytes) may be more than Width x 2. Fails on an empty, lost or already
  // locked surface.
  bool Lock(uint16_t*& bits, int32_t& pitch);
  void Unlock();
  bool Locked() const { return locked_; }

  // The source colour key: with Transparent, source pixels of this value are
  // not drawn.
  uint16_t TransparentColor = 0;

  void Fill(uint32_t colour);
  void FillRect(const TRect& rect, uint32_t colour);

  // Blits of `source` onto this surface. The source rectangle is clipped to
  // the source and the result to this surface; a source rectangle with
  // Left >= Right or Top >= Bottom draws nothing; a null, empty or lost
  // source draws nothing.
  void Draw(int32_t x, int32_t y, const TRect& srcRect, const TDirectDrawSurface* source,
            bool transparent);
  void Draw(int32_t x, int32_t y, const TDirectDrawSurface* source, bool transparent);
  // Nearest-pixel scaling of srcRect onto destRect; the parts of destRect
  // that map outside the source are left alone.
  void StretchDraw(const TRect& destRect, const TRect& srcRect, const TDirectDrawSurface* source,
                   bool transparent);
  // As StretchDraw, blended over what is there with weight alpha / 255.
  void DrawAlpha(const TRect& destRect, const TRect& srcRect, const TDirectDrawSurface* source,
                 bool transparent, uint8_t alpha);

  // One pixel, 0 outside the surface. For checks and readers, not for drawing.
  uint16_t Pixel(int32_t x, int32_t y) const;

  // Exchanges the surface's pixels with `pixels` (its rows unpadded, Width x
  // Height of them, top row first): for a caller that would copy a whole
  // frame over the surface and then clear its own buffer, the copy costs
  // nothing. False, with nothing exchanged, when the sizes differ, the rows
  // are padded, or the surface is locked or lost.
  bool SwapPixels(std::vector<uint16_t>& pixels);

 private:
  friend class TDXDraw;
  friend class TSdlWindow;
  // Makes this surface a copy of `other` (its size and pixels), row by row,
  // copying only the rows that differ; each copied row is marked in `changed`
  // (one byte a row, sized here), what was marked before stays marked.
  void CopyChangedRowsFrom(const TDirectDrawSurface& other, std::vector<uint8_t>& changed);

  std::shared_ptr<TDirectDraw> ddraw_;
  TSurfaceFormat format_ = sfRgb565;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t stride_ = 0;  // pixels per row
  std::vector<uint16_t> pixels_;
  bool locked_ = false;
};

// The display mode the component asks for. The display shows 16-bit pixels
// on any desktop, so its colour depth always reads 16.
struct TDXDrawDisplay {
  struct TBitCount {
    operator int32_t() const { return 16; }
    TBitCount& operator=(int32_t) { return *this; }
  };
  int32_t Width = 800;
  int32_t Height = 600;
  TBitCount BitCount;
};

class TDXDraw {
 public:
  TDXDraw();
  ~TDXDraw();
  TDXDraw(const TDXDraw&) = delete;
  TDXDraw& operator=(const TDXDraw&) = delete;

  // Settings read by Initialize.
  TDXDrawDisplay Display;
  // Full screen scales the surface to the desktop keeping its aspect, without
  // changing the desktop mode; windowed is a resizable window of the
  // surface's size, scaled the same way.
  bool FullScreen = false;
  TSurfaceFormat Format = sfRgb565;
  std::string Caption;  // the window title, code page 874
  // The environment's CLIENT_PRESENTATION, when it names one, wins (tests
  // force either way with it).
  TPresentation Presentation = prAuto;
  // Where the component sits in its form; the surface is what is drawn.
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 800;
  int32_t Height = 600;

  // Makes the surfaces (and, with the real back end, the window), then calls
  // OnInitializeSurface. Throws when the window system refuses.
  void Initialize();
  void Finalize();
  bool Initialized() const;

  TDirectDraw* DDraw() const;
  TDirectDrawSurface* Surface() const;  // the back surface, drawn by the game
  TDirectDrawSurface* Primary() const;  // the page last flipped
  // Asked for every layer a figure draws: read without a call.
  int32_t SurfaceWidth() const { return surface_ ? surface_->Width() : Display.Width; }
  int32_t SurfaceHeight() const { return surface_ ? surface_->Height() : Display.Height; }

  bool CanDraw() const;
  // Copies the back surface to the primary page and shows it. From a thread
  // other than the one that initialised the display the page is handed to
  // the main loop, which presents it. Nothing happens while it cannot draw.
  void Flip();
  uint32_t FlipCount() const;
  uint32_t PresentCount() const;  // pages that reached the screen
  // The way the open window presents (prAuto headless or while closed).
  TPresentation PresentedThrough() const;

  // Surfaces are never lost on Linux by themselves; a lost render device
  // (or a test) loses them: CanDraw is false and locks and blits fail until
  // Restore, which calls OnRestoreSurface.
  void LoseSurfaces();
  void Restore();

  std::function<void()> OnInitializeSurface;
  std::function<void()> OnRestoreSurface;
  // The player closed the window; without a handler the application ends.
  std::function<void()> OnCloseRequest;

  // Events of the surface. Positions are in surface pixels whatever the
  // window's scale, kept inside the surface.
  std::function<void(TShiftState shift, int32_t x, int32_t y)> OnMouseMove;
  std::function<void(TMouseButton button, TShiftState shift, int32_t x, int32_t y)> OnMouseDown;
  std::function<void(TMouseButton button, TShiftState shift, int32_t x, int32_t y)> OnMouseUp;
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  std::function<void(uint16_t& key, TShiftState shift)> OnKeyDown;

  // Events of the form around it. Key down goes to the form first; when its
  // handler sets key to 0 the surface's key down is not raised.
  std::function<void(uint16_t& key, TShiftState shift)> OnFormKeyDown;
  std::function<void(uint16_t& key, TShiftState shift)> OnFormKeyUp;
  std::function<void(TShiftState shift, TPoint mousePos, bool& handled)> OnFormMouseWheelUp;
  std::function<void(TShiftState shift, TPoint mousePos, bool& handled)> OnFormMouseWheelDown;
  // A typed character, a code page 874 byte. Backspace, Tab, Enter, Esc and
  // Ctrl with a letter give their control characters as well.
  std::function<void(uint8_t ch)> OnFormChar;
  // While Alt is held (and for F10) key up and characters come as system
  // messages instead of OnFormKeyUp and OnFormChar.
  std::function<void(uint16_t key, TShiftState shift)> OnFormSysKeyUp;
  std::function<void(uint8_t ch)> OnFormSysChar;

  // The keyboard polled by virtual key: negative (the top bit set) while
  // the key is down, 0 otherwise.
  int16_t GetKeyState(int32_t vk) const;

  // Plain text on the system clipboard, as code page 874 bytes.
  std::string ClipboardText() const;
  void SetClipboardText(const std::string& text);

  // Input as the window system reports it, in surface pixels (outside the
  // surface while the pointer is captured). The real back end feeds its
  // events through these; tests call them to play input without a window.
  void InjectMouseMove(int32_t x, int32_t y);
  void InjectMouseButton(TMouseButton button, bool down, int32_t x, int32_t y,
                         bool doubleClick = false);
  void InjectMouseWheel(int32_t notches);  // positive: away from the player (up)
  void InjectKey(uint16_t vk, bool down, bool repeat = false);
  void InjectText(std::string_view utf8);
  void InjectFocus(bool focused);
  // The window has the keyboard: keys and text reach the surface's events.
  // The window system reports the focus a little after it was given.
  bool HasFocus() const { return focused_; }

  // The screen cursor over the game surface: a 16-bit picture (0 is
  // transparent) with its hot spot, or none for the standard arrow. The
  // picture must stay alive while it is shown. Headless it is only remembered.
  void SetCursorImage(const TAniFrame* frame);
  const TAniFrame* CursorImage() const { return cursor_; }

 private:
  TShiftState KeyShift() const;
  TShiftState MouseShift() const;
  TPoint Clamped(int32_t x, int32_t y) const;
  void DispatchChar(uint8_t ch);

  std::shared_ptr<TDirectDraw> ddraw_;
  std::unique_ptr<TDirectDrawSurface> surface_;
  std::shared_ptr<TDisplayPage> page_;
  std::shared_ptr<TSdlWindow> window_;
  bool initialized_ = false;
  std::atomic<uint32_t> flips_{0};
  std::string clipboard_;  // the headless clipboard
  const TAniFrame* cursor_ = nullptr;

  std::array<uint8_t, 256> keysDown_{};  // physical keys down per virtual key
  TShiftState buttons_ = 0;
  TPoint mouse_;
  bool clickArmed_ = false;
  bool focused_ = false;
};

// The desktop's current size and refresh rate (the first display). The real
// back end asks the window system; headless there is no desktop and the
// answer is false.
bool QueryDesktopMode(int32_t& width, int32_t& height, int32_t& refreshRate);
