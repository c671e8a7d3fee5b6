#include "platform/display_sdl.h"

#include <SDL.h>
#include <poll.h>

#include <algorithm>
#include <stdexcept>

#include "platform/application.h"
#include "platform/backend.h"
#include "platform/codepage.h"
#include "platform/display.h"
#include "platform/display_present.h"
#include "platform/virtual_keys.h"
#include "platform/x11_queries.h"

namespace {
constexpr int32_t HeldBackMs = 100;
constexpr int32_t PolledMs = 4;

[[noreturn]] void Fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

struct TSdlVideo {
  TSdlVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("SDL video");
  }
  ~TSdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  TSdlVideo(const TSdlVideo&) = delete;
  TSdlVideo& operator=(const TSdlVideo&) = delete;
};

// The program decides about signals; the picture is scaled smoothly; the
// framebuffer way is written here, pixel by pixel, where SDL would otherwise
// put the window's framebuffer on an OpenGL texture of its own. Set before
// the video subsystem first starts, whoever starts it.
void SetVideoHints() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// The desktop's mode is asked before the first windows, and the game's
// window follows soon after: the video subsystem the question starts stays
// up for the window rather than starting twice (each start reads the X input
// method's tables). Main thread only.
bool g_videoKeptForWindow = false;

struct TWindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct TRendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TTextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct TCursorDeleter {
  void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
};

int64_t FloorDiv(int64_t a, int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

uint16_t KeypadKey(SDL_Scancode sc, bool numLock) {
  switch (sc) {
    case SDL_SCANCODE_KP_DIVIDE:
      return 111;
    case SDL_SCANCODE_KP_MULTIPLY:
      return 106;
    case SDL_SCANCODE_KP_MINUS:
      return 109;
    case SDL_SCANCODE_KP_PLUS:
      return 107;
    case SDL_SCANCODE_KP_ENTER:
      return vkReturn;
    default:
      break;
  }
  // Without Num Lock the pad is the cursor block, as on the machines the
  // game was made for.
  static constexpr uint16_t cursorBlock[10] = {vkInsert, vkEnd,   vkDown, vkNext, vkLeft,
                                               12,       vkRight, vkHome, vkUp,   vkPrior};
  int digit = -1;
  if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) digit = 1 + (sc - SDL_SCANCODE_KP_1);
  if (sc == SDL_SCANCODE_KP_0) digit = 0;
  if (digit >= 0) return numLock ? uint16_t(vkNumpad0 + digit) : cursorBlock[digit];
  if (sc == SDL_SCANCODE_KP_PERIOD) return numLock ? 110 : vkDelete;
  return 0;
}

// The Windows virtual key of an SDL key. Letters and digits come from the
// layout when it gives Latin ones and from the key's place otherwise, so a
// Thai layout still has its A to Z.
uint16_t VirtualKey(const SDL_Keysym& k) {
  const SDL_Scancode sc = k.scancode;
  if (sc >= SDL_SCANCODE_KP_DIVIDE && sc <= SDL_SCANCODE_KP_PERIOD)
    return KeypadKey(sc, (k.mod & KMOD_NUM) != 0);
  const SDL_Keycode sym = k.sym;
  if (sym >= SDLK_a && sym <= SDLK_z) return uint16_t('A' + (sym - SDLK_a));
  if (sym >= SDLK_0 && sym <= SDLK_9) return uint16_t('0' + (sym - SDLK_0));
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return uint16_t(vkF1 + (sym - SDLK_F1));
  switch (sym) {
    case SDLK_BACKSPACE:
      return vkBack;
    case SDLK_TAB:
      return vkTab;
    case SDLK_RETURN:
      return vkReturn;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return vkShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return vkControl;
    case SDLK_LALT:
    case SDLK_RALT:
      return vkMenu;
    case SDLK_PAUSE:
      return 19;
    case SDLK_CAPSLOCK:
      return 20;
    case SDLK_ESCAPE:
      return vkEscape;
    case SDLK_SPACE:
      return vkSpace;
    case SDLK_PAGEUP:
      return vkPrior;
    case SDLK_PAGEDOWN:
      return vkNext;
    case SDLK_END:
      return vkEnd;
    case SDLK_HOME:
      return vkHome;
    case SDLK_LEFT:
      return vkLeft;
    case SDLK_UP:
      return vkUp;
    case SDLK_RIGHT:
      return vkRight;
    case SDLK_DOWN:
      return vkDown;
    case SDLK_PRINTSCREEN:
      return 44;
    case SDLK_INSERT:
      return vkInsert;
    case SDLK_DELETE:
      return vkDelete;
    case SDLK_LGUI:
      return 91;
    case SDLK_RGUI:
      return 92;
    case SDLK_APPLICATION:
      return 93;
    case SDLK_NUMLOCKCLEAR:
      return 144;
    case SDLK_SCROLLLOCK:
      return 145;
    default:
      break;
  }
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return uint16_t('A' + (sc - SDL_SCANCODE_A));
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return uint16_t('1' + (sc - SDL_SCANCODE_1));
  switch (sc) {
    case SDL_SCANCODE_0:
      return '0';
    case SDL_SCANCODE_SEMICOLON:
      return 186;
    case SDL_SCANCODE_EQUALS:
      return 187;
    case SDL_SCANCODE_COMMA:
      return 188;
    case SDL_SCANCODE_MINUS:
      return 189;
    case SDL_SCANCODE_PERIOD:
      return 190;
    case SDL_SCANCODE_SLASH:
      return 191;
    case SDL_SCANCODE_GRAVE:
      return 192;
    case SDL_SCANCODE_LEFTBRACKET:
      return 219;
    case SDL_SCANCODE_BACKSLASH:
      return 220;
    case SDL_SCANCODE_RIGHTBRACKET:
      return 221;
    case SDL_SCANCODE_APOSTROPHE:
      return 222;
    default:
      return 0;
  }
}
}  // namespace

struct TSdlWindow::TImpl {
  TSdlVideo video;  // first made, last gone
  std::unique_ptr<SDL_Window, TWindowDeleter> window;
  std::unique_ptr<SDL_Renderer, TRendererDeleter> renderer;
  std::unique_ptr<SDL_Texture, TTextureDeleter> texture;
  std::unique_ptr<SDL_Cursor, TCursorDeleter> cursor;
  TPresentation presentation = prRenderer;
  int connectionFd = -1;  // SDL's connection to the X server
  TFramebufferPresenter framebuffer;
  Uint32 windowId = 0;
  Uint32 textureFormat = SDL_PIXELFORMAT_RGB565;
  int width = 0;
  int height = 0;

  // The renderer where the machine draws with a graphics device, or where
  // it is forced; the window's framebuffer otherwise. When the choice is
  // the machine's, a renderer that turns out to be drawn in software gives
  // way to the framebuffer too, before anything is drawn with it.
  void ChoosePresentation(TPresentation setting) {
    presentation = ForcedPresentation(setting);
    const bool chosen = presentation == prAuto;
    if (chosen) presentation = WouldRenderInSoftware(window.get()) ? prFramebuffer : prRenderer;
    if (presentation != prRenderer) return;
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (chosen && (!renderer || !RendererIsHardware(renderer.get()))) {
      renderer.reset();
      presentation = prFramebuffer;
      return;
    }
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) Fail("SDL renderer");
    MakeTexture();
  }

  void MakeTexture() {
    texture.reset(SDL_CreateTexture(renderer.get(), textureFormat, SDL_TEXTUREACCESS_STREAMING,
                                    width, height));
    if (!texture) Fail("SDL texture");
  }

  // A window position (in the window's own units) in surface pixels.
  SDL_Point ToSurface(int x, int y) const {
    int winW = 0, winH = 0;
    SDL_GetWindowSize(window.get(), &winW, &winH);
    const SDL_Rect box = Letterbox(winW, winH, width, height);
    if (box.w <= 0 || box.h <= 0) return SDL_Point{x, y};
    return SDL_Point{int(FloorDiv(int64_t(x - box.x) * width, box.w)),
                     int(FloorDiv(int64_t(y - box.y) * height, box.h))};
  }
};

TSdlWindow::TSdlWindow(TDXDraw& owner, std::shared_ptr<TDisplayPage> page)
    : owner_(&owner), page_(std::move(page)), mainThread_(std::this_thread::get_id()) {}

std::shared_ptr<TSdlWindow> TSdlWindow::Open(TDXDraw& owner, std::shared_ptr<TDisplayPage> page) {
  if (!Application) throw std::logic_error("the display needs the application's loop");
  SetVideoHints();
  std::shared_ptr<TSdlWindow> self(new TSdlWindow(owner, std::move(page)));
  self->impl_ = std::make_unique<TImpl>();
  if (g_videoKeptForWindow) {
    // The window holds the subsystem now.
    g_videoKeptForWindow = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  TImpl& impl = *self->impl_;
  impl.width = owner.SurfaceWidth();
  impl.height = owner.SurfaceHeight();
  impl.textureFormat = owner.Format == sfRgb555 ? SDL_PIXELFORMAT_RGB555 : SDL_PIXELFORMAT_RGB565;
  const Uint32 flags =
      owner.FullScreen ? Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP) : Uint32(SDL_WINDOW_RESIZABLE);
  const std::string title = Cp874ToUtf8(owner.Caption);
  impl.window.reset(SDL_CreateWindow(title.c_str(), 0, 0, impl.width, impl.height, flags));
  if (!impl.window) Fail("SDL window");
  impl.windowId = SDL_GetWindowID(impl.window.get());
  impl.ChoosePresentation(owner.Presentation);
  SDL_StartTextInput();
  TSdlWindow* raw = self.get();
  impl.connectionFd = X11ConnectionFd(impl.window.get());
  TApplication::TWait wait;
  wait.Prepare = [raw](std::vector<TApplication::TPollFd>& fds, int32_t& timeoutMs) {
    return raw->PrepareSleep(fds, timeoutMs);
  };
  self->pumpId_ = Application->AddEventSource([raw] { return raw->Pump(); }, std::move(wait));
  self->Present();
  return self;
}

TSdlWindow::~TSdlWindow() {
  if (pumpId_ && Application) Application->RemoveEventSource(pumpId_);
}

void TSdlWindow::Detach() {
  owner_ = nullptr;
}

void TSdlWindow::PageFlipped() {
  if (std::this_thread::get_id() == mainThread_) {
    Present();
    return;
  }
  if (presentPending_.exchange(true) || !Application) return;
  std::weak_ptr<TSdlWindow> weak = weak_from_this();
  Application->Post([weak] {
    if (auto self = weak.lock()) {
      self->presentPending_ = false;
      self->Present();
    }
  });
}

TPresentation TSdlWindow::Presentation() const {
  return impl_->presentation;
}

void TSdlWindow::Present() {
  TImpl& impl = *impl_;
  {
    std::lock_guard<std::mutex> lock(page_->lock);
    const TDirectDrawSurface& page = page_->primary;
    if (page.Width() != impl.width || page.Height() != impl.height) return;
    if (impl.presentation == prFramebuffer) {
      const bool presented =
          impl.framebuffer.Present(impl.window.get(), page.pixels_.data(), page.stride_, impl.width,
                                   impl.height, impl.textureFormat, page_->changedRows);
      // What failed to reach the window goes whole next time: the presenter knows.
      std::fill(page_->changedRows.begin(), page_->changedRows.end(), uint8_t(0));
      if (presented) ++page_->presents;
      return;
    }
    SDL_UpdateTexture(impl.texture.get(), nullptr, page.pixels_.data(), page.stride_ * 2);
  }
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(impl.renderer.get(), &outW, &outH);
  const SDL_Rect box = Letterbox(outW, outH, impl.width, impl.height);
  SDL_SetRenderDrawColor(impl.renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(impl.renderer.get());
  SDL_RenderCopy(impl.renderer.get(), impl.texture.get(), nullptr, &box);
  SDL_RenderPresent(impl.renderer.get());
  ++page_->presents;
}

bool TSdlWindow::PrepareSleep(std::vector<TApplication::TPollFd>& fds, int32_t& timeoutMs) {
  // SDL holds a few changes back for a moment (a focus change, 200 ms) and
  // reports them only when pumped, so the loop comes back for them.
  timeoutMs = HeldBackMs;
  if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return false;
  if (impl_->connectionFd < 0) {
    // Another window system, whose descriptor is not known: polled.
    timeoutMs = PolledMs;
    return true;
  }
  if (X11EventsQueued(impl_->window.get())) return false;
  fds.push_back({impl_->connectionFd, POLLIN, 0});
  return true;
}

bool TSdlWindow::Pump() {
  // A handler may finalise the display while events are being taken.
  const auto keep = shared_from_this();
  bool any = false;
  SDL_Event e;
  while (owner_ && SDL_PollEvent(&e)) {
    any = true;
    TDXDraw& owner = *owner_;
    switch (e.type) {
      case SDL_WINDOWEVENT:
        if (e.window.windowID != impl_->windowId) break;
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            if (owner.OnCloseRequest)
              owner.OnCloseRequest();
            else
              Application->Terminate();
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            owner.InjectFocus(true);
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            owner.InjectFocus(false);
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_EXPOSED:
            impl_->framebuffer.Invalidate();
            Present();
            // The page the next frame flips goes whole as well, even where it is unchanged: an
            // expose is then always followed by a whole present that a frame made, by which
            // a watcher of the window (the end-to-end tests) knows that a frame has been drawn
            // since the events before it were read. One page more per expose.
            impl_->framebuffer.Invalidate();
            break;
          default:
            break;
        }
        break;
      case SDL_RENDER_DEVICE_RESET:
        // The texture went with the device: a new one, and the game renews
        // what it keeps of its surfaces.
        if (!impl_->renderer) break;
        impl_->MakeTexture();
        owner.LoseSurfaces();
        owner.Restore();
        Present();
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.windowID == impl_->windowId) {
          const SDL_Point p = impl_->ToSurface(e.motion.x, e.motion.y);
          owner.InjectMouseMove(p.x, p.y);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.windowID != impl_->windowId) break;
        TMouseButton button;
        if (e.button.button == SDL_BUTTON_LEFT)
          button = mbLeft;
        else if (e.button.button == SDL_BUTTON_RIGHT)
          button = mbRight;
        else if (e.button.button == SDL_BUTTON_MIDDLE)
          button = mbMiddle;
        else
          break;
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        const bool doubleClick = down && e.button.clicks >= 2 && e.button.clicks % 2 == 0;
        const SDL_Point p = impl_->ToSurface(e.button.x, e.button.y);
        owner.InjectMouseButton(button, down, p.x, p.y, doubleClick);
        break;
      }
      case SDL_MOUSEWHEEL: {
        if (e.wheel.windowID != impl_->windowId) break;
        const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        if (notches != 0) owner.InjectMouseWheel(notches);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (e.key.windowID != impl_->windowId) break;
        if (const uint16_t vk = VirtualKey(e.key.keysym))
          owner.InjectKey(vk, e.type == SDL_KEYDOWN, e.key.repeat != 0);
        break;
      case SDL_TEXTINPUT:
        if (e.text.windowID == impl_->windowId) owner.InjectText(e.text.text);
        break;
      default:
        break;
    }
  }
  return any;
}

std::string TSdlWindow::ClipboardText() const {
  char* text = SDL_GetClipboardText();
  if (!text) return std::string();
  std::string utf8(text);
  SDL_free(text);
  return Utf8ToCp874(utf8);
}

void TSdlWindow::SetClipboardText(const std::string& text) {
  SDL_SetClipboardText(Cp874ToUtf8(text).c_str());
}

void TSdlWindow::SetCursor(const TAniFrame* frame) {
  if (!frame || frame->Width <= 0 || frame->Height <= 0 ||
      frame->Pixels.size() < size_t(frame->Width) * size_t(frame->Height)) {
    SDL_SetCursor(SDL_GetDefaultCursor());
    impl_->cursor.reset();
    return;
  }
  SDL_Surface* image =
      SDL_CreateRGBSurfaceWithFormat(0, frame->Width, frame->Height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!image) return;
  for (int y = 0; y < frame->Height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(image->pixels) + y * image->pitch);
    for (int x = 0; x < frame->Width; ++x) {
      const uint16_t v = frame->Pixels[size_t(y) * size_t(frame->Width) + size_t(x)];
      const Uint32 r = ((v >> 11) & 31) * 255 / 31;
      const Uint32 g = ((v >> 5) & 63) * 255 / 63;
      const Uint32 b = (v & 31) * 255 / 31;
      row[x] = v == 0 ? 0 : (0xFF000000u | r << 16 | g << 8 | b);
    }
  }
  SDL_Cursor* cursor = SDL_CreateColorCursor(image, frame->HotX, frame->HotY);
  SDL_FreeSurface(image);
  if (!cursor) return;
  SDL_SetCursor(cursor);
  impl_->cursor.reset(cursor);
}

bool QueryDesktopMode(int32_t& width, int32_t& height, int32_t& refreshRate) {
  if (HeadlessBackend()) return false;
  if (!g_videoKeptForWindow) {
    SetVideoHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    g_videoKeptForWindow = true;
  }
  SDL_DisplayMode mode{};
  const bool ok = SDL_GetDesktopDisplayMode(0, &mode) == 0;
  if (ok) {
    width = mode.w;
    height = mode.h;
    refreshRate = mode.refresh_rate;
  }
  return ok;
}
