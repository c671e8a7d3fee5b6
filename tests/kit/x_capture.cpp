#include "tests/kit/x_capture.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

uint32_t TRgbImage::At(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= Width || y >= Height) return 0;
  return Pixels[size_t(y) * size_t(Width) + size_t(x)];
}

// A picture read back through shared memory: the X server writes it into a segment that both
// processes see, instead of sending it over the connection. A test reads whole windows several
// times a second while it waits; over the connection each read cost a copy through the socket on
// both sides and a fresh buffer of the picture's size (under the sanitizers a fresh mapping,
// faulted in page by page and unmapped again). One segment serves every read while it is large
// enough.
struct XCaptureShared {
  XShmSegmentInfo segment{};
  size_t bytes = 0;
  bool attached = false;
  // Set once the server has refused a segment: every read goes over the connection from then on.
  bool refused = false;
};

struct XTestClient::TImpl {
  Display* display = nullptr;
  // The first event number of the DAMAGE extension, -1 without it.
  int damageEvent = -1;
  XCaptureShared shared;
  ~TImpl() {
    if (display) {
      if (shared.attached) {
        XShmDetach(display, &shared.segment);
        XSync(display, False);
      }
      XCloseDisplay(display);
    }
    if (shared.segment.shmaddr) shmdt(shared.segment.shmaddr);
  }
};

XTestClient::XTestClient() : impl_(std::make_unique<TImpl>()) {
  impl_->display = XOpenDisplay(nullptr);
  if (!impl_->display) return;
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(impl_->display, &event, &error, &major, &minor)) {
    XCloseDisplay(impl_->display);
    impl_->display = nullptr;
    return;
  }
  if (XDamageQueryExtension(impl_->display, &event, &error)) impl_->damageEvent = event;
  if (!XShmQueryExtension(impl_->display)) impl_->shared.refused = true;
}

XTestClient::~XTestClient() = default;

bool XTestClient::Ok() const {
  return impl_->display != nullptr;
}

int32_t XTestClient::ScreenWidth() const {
  return Ok() ? DisplayWidth(impl_->display, DefaultScreen(impl_->display)) : 0;
}

int32_t XTestClient::ScreenHeight() const {
  return Ok() ? DisplayHeight(impl_->display, DefaultScreen(impl_->display)) : 0;
}

namespace {
// X errors of this connection while one lives are dropped instead of ending
// the process: a window the test looks at may go away at any moment (a
// dialog that was answered), and asking about it is then no fault.
class TErrorTrap {
 public:
  explicit TErrorTrap(Display* d) : display_(d) {
    XSync(d, False);
    previous_ = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  }
  ~TErrorTrap() {
    XSync(display_, False);
    XSetErrorHandler(previous_);
  }
  TErrorTrap(const TErrorTrap&) = delete;
  TErrorTrap& operator=(const TErrorTrap&) = delete;

 private:
  Display* display_;
  XErrorHandler previous_ = nullptr;
};

Window Search(Display* d, Window w, const std::string& title) {
  char* name = nullptr;
  if (XFetchName(d, w, &name) && name) {
    const bool match = title == name;
    XFree(name);
    if (match) return w;
  }
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(d, w, &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) found = Search(d, children[i], title);
  if (children) XFree(children);
  return found;
}

// The segment made large enough for bytes and attached on the server; false when the server
// refuses it (then every later read goes over the connection).
bool XCaptureSegmentFor(Display* d, XCaptureShared& shared, size_t bytes) {
  if (shared.refused) return false;
  if (shared.attached && shared.bytes >= bytes) return true;
  if (shared.attached) {
    XShmDetach(d, &shared.segment);
    XSync(d, False);
    shared.attached = false;
  }
  if (shared.segment.shmaddr) shmdt(shared.segment.shmaddr);
  shared.segment = XShmSegmentInfo{};
  shared.bytes = 0;
  const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (id < 0) {
    shared.refused = true;
    return false;
  }
  void* address = shmat(id, nullptr, 0);
  if (address == reinterpret_cast<void*>(-1)) {
    shmctl(id, IPC_RMID, nullptr);
    shared.refused = true;
    return false;
  }
  shared.segment.shmid = id;
  shared.segment.shmaddr = static_cast<char*>(address);
  shared.segment.readOnly = False;
  // A server that cannot reach the segment (another machine's, or its own IPC namespace) answers
  // the attach with an error, which is no fault of the test's.
  static bool attachFailed = false;
  attachFailed = false;
  XSync(d, False);
  const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) {
    attachFailed = true;
    return 0;
  });
  const bool sent = XShmAttach(d, &shared.segment) != 0;
  XSync(d, False);
  XSetErrorHandler(previous);
  // Marked for removal now: it goes when both sides have detached, also when this process ends
  // early.
  shmctl(id, IPC_RMID, nullptr);
  if (!sent || attachFailed) {
    shmdt(shared.segment.shmaddr);
    shared.segment = XShmSegmentInfo{};
    shared.refused = true;
    return false;
  }
  shared.attached = true;
  shared.bytes = bytes;
  return true;
}

// The drawable's area as an image read into the shared segment, or null (the caller then reads
// it over the connection). The image's data is the segment's: the caller frees it with
// XCaptureFreeShared, never XDestroyImage.
XImage* XCaptureShm(Display* d, XCaptureShared& shared, Drawable drawable, int width, int height,
                    int left, int top) {
  if (shared.refused) return nullptr;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(d, drawable, &attributes)) return nullptr;
  XImage* x = XShmCreateImage(d, attributes.visual, unsigned(attributes.depth), ZPixmap, nullptr,
                              &shared.segment, unsigned(width), unsigned(height));
  if (!x) return nullptr;
  if (!XCaptureSegmentFor(d, shared, size_t(x->bytes_per_line) * size_t(height))) {
    XDestroyImage(x);
    return nullptr;
  }
  x->data = shared.segment.shmaddr;
  if (!XShmGetImage(d, drawable, x, left, top, AllPlanes)) {
    x->data = nullptr;
    XDestroyImage(x);
    return nullptr;
  }
  return x;
}

void XCaptureFreeShared(XImage* x) {
  x->data = nullptr;
  XDestroyImage(x);
}

// The usual 32-bit picture of 8-bit channels, read a whole pixel at a time (the fourth byte is
// padding, of no set value).
void XCaptureStraight(const XImage& x, int width, int height, uint32_t* out) {
  for (int y = 0; y < height; ++y) {
    const char* row = x.data + size_t(y) * size_t(x.bytes_per_line);
    uint32_t* to = out + size_t(y) * size_t(width);
    std::memcpy(to, row, size_t(width) * 4);
    for (int xx = 0; xx < width; ++xx) to[xx] &= 0xFFFFFF;
  }
}

TRgbImage Read(Display* d, XCaptureShared* shared, Drawable drawable, int width, int height,
               int left = 0, int top = 0) {
  TRgbImage image;
  if (width <= 0 || height <= 0) return image;
  XImage* x = shared ? XCaptureShm(d, *shared, drawable, width, height, left, top) : nullptr;
  const bool inShared = x != nullptr;
  if (!x)
    x = XGetImage(d, drawable, left, top, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
  if (!x) return image;
  const auto release = [&] {
    if (inShared)
      XCaptureFreeShared(x);
    else
      XDestroyImage(x);
  };
  image.Width = width;
  image.Height = height;
  image.Pixels.resize(size_t(width) * size_t(height));
  // A test reads the window several times a second while the program it
  // watches draws: the usual 32-bit picture of 8-bit channels is read
  // straight, any other channel by its mask, each mask's shift found once.
  if (x->bits_per_pixel == 32 && x->byte_order == LSBFirst && x->red_mask == 0xFF0000 &&
      x->green_mask == 0xFF00 && x->blue_mask == 0xFF) {
    XCaptureStraight(*x, width, height, image.Pixels.data());
    release();
    return image;
  }
  struct TChannel {
    unsigned long mask;
    int shift = 0;
    unsigned long bits = 0;
  };
  TChannel channels[3] = {{x->red_mask}, {x->green_mask}, {x->blue_mask}};
  for (TChannel& c : channels) {
    if (!c.mask) continue;
    while (!((c.mask >> c.shift) & 1)) ++c.shift;
    c.bits = c.mask >> c.shift;
  }
  // Each channel scaled from its mask to 8 bits.
  const auto channel = [](unsigned long pixel, const TChannel& c) -> uint32_t {
    return c.mask ? uint32_t(((pixel & c.mask) >> c.shift) * 255 / c.bits) : 0;
  };
  for (int y = 0; y < height; ++y) {
    for (int xx = 0; xx < width; ++xx) {
      const unsigned long p = XGetPixel(x, xx, y);
      image.Pixels[size_t(y) * size_t(width) + size_t(xx)] = (channel(p, channels[0]) << 16) |
                                                             (channel(p, channels[1]) << 8) |
                                                             channel(p, channels[2]);
    }
  }
  release();
  return image;
}
}  // namespace

uint64_t XTestClient::FindWindow(const std::string& title) const {
  if (!Ok()) return 0;
  const TErrorTrap trap(impl_->display);
  return Search(impl_->display, DefaultRootWindow(impl_->display), title);
}

bool XTestClient::Geometry(uint64_t window, TWindowGeometry& geometry) const {
  if (!Ok() || !window) return false;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(impl_->display, Window(window), &attributes)) return false;
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(impl_->display, Window(window), DefaultRootWindow(impl_->display), 0, 0, &x,
                        &y, &child);
  geometry = TWindowGeometry{x, y, attributes.width, attributes.height};
  return true;
}

void XTestClient::MoveResizeWindow(uint64_t window, int32_t x, int32_t y, int32_t width,
                                   int32_t height) {
  if (!Ok() || !window) return;
  XMoveResizeWindow(impl_->display, Window(window), x, y, unsigned(width), unsigned(height));
  XSync(impl_->display, False);
}

void XTestClient::Focus(uint64_t window) {
  if (!Ok() || !window) return;
  const TErrorTrap trap(impl_->display);
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(impl_->display, Window(window), &attributes) ||
      attributes.map_state != IsViewable)
    return;
  XSetInputFocus(impl_->display, Window(window), RevertToParent, CurrentTime);
}

bool XTestClient::TakesInput(uint64_t window) const {
  if (!Ok() || !window) return false;
  const TErrorTrap trap(impl_->display);
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(impl_->display, Window(window), &attributes) ||
      attributes.map_state != IsViewable)
    return false;
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(impl_->display, &focus, &revert);
  // The focus on the window itself or on a window inside it.
  for (Window w = focus; w != 0 && w != PointerRoot;) {
    if (w == Window(window)) return true;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(impl_->display, w, &root, &parent, &children, &count)) return false;
    if (children) XFree(children);
    if (w == root) return false;
    w = parent;
  }
  return false;
}

TRgbImage XTestClient::CaptureWindow(uint64_t window) const {
  TWindowGeometry g;
  if (!Geometry(window, g)) return TRgbImage{};
  return Read(impl_->display, &impl_->shared, Window(window), g.Width, g.Height);
}

uint32_t XTestClient::CapturePixel(uint64_t window, int32_t x, int32_t y) const {
  TWindowGeometry g;
  if (!Geometry(window, g) || x < 0 || y < 0 || x >= g.Width || y >= g.Height) return 0;
  // A pixel goes over the connection: it is cheaper than the shared segment's round trips.
  const TRgbImage one = Read(impl_->display, nullptr, Window(window), 1, 1, x, y);
  return one.Pixels.empty() ? 0 : one.Pixels[0];
}

TRgbImage XTestClient::CaptureScreen() const {
  if (!Ok()) return TRgbImage{};
  return Read(impl_->display, &impl_->shared, DefaultRootWindow(impl_->display), ScreenWidth(),
              ScreenHeight());
}

void XTestClient::MovePointer(int32_t x, int32_t y) {
  if (!Ok()) return;
  XTestFakeMotionEvent(impl_->display, DefaultScreen(impl_->display), x, y, CurrentTime);
  XSync(impl_->display, False);
}

void XTestClient::Button(int button, bool down) {
  if (!Ok()) return;
  XTestFakeButtonEvent(impl_->display, unsigned(button), down ? True : False, CurrentTime);
  XSync(impl_->display, False);
}

void XTestClient::Clicks(int button, int count) {
  if (!Ok()) return;
  for (int i = 0; i < count; ++i) {
    XTestFakeButtonEvent(impl_->display, unsigned(button), True, CurrentTime);
    XTestFakeButtonEvent(impl_->display, unsigned(button), False, CurrentTime);
  }
  XSync(impl_->display, False);
}

bool XTestClient::Key(const std::string& keysymName, bool down) {
  if (!Ok()) return false;
  Display* d = impl_->display;
  const KeySym sym = XStringToKeysym(keysymName.c_str());
  if (sym == NoSymbol) return false;
  KeyCode code = XKeysymToKeycode(d, sym);
  if (code == 0) {
    // Give the keysym a key that has none.
    int minCode = 0, maxCode = 0, perCode = 0;
    XDisplayKeycodes(d, &minCode, &maxCode);
    KeySym* map = XGetKeyboardMapping(d, KeyCode(minCode), maxCode - minCode + 1, &perCode);
    if (!map) return false;
    for (int c = maxCode; c >= minCode && code == 0; --c) {
      bool empty = true;
      for (int i = 0; i < perCode; ++i)
        empty = empty && map[(c - minCode) * perCode + i] == NoSymbol;
      if (empty) code = KeyCode(c);
    }
    XFree(map);
    if (code == 0) return false;
    KeySym syms[2] = {sym, sym};
    XChangeKeyboardMapping(d, code, 2, syms, 1);
    XSync(d, False);
  }
  XTestFakeKeyEvent(d, code, down ? True : False, CurrentTime);
  XSync(d, False);
  return true;
}

void XTestClient::Sync() {
  if (Ok()) XSync(impl_->display, False);
}

namespace {
// A window's exposure, made as a window system makes one: a window of one pixel shown over a
// corner of it, the one away from the pointer (no enter or leave), and taken away again.
void ExposeCorner(Display* d, const TWindowGeometry& g) {
  Window root = 0, child = 0;
  int px = 0, py = 0, wx = 0, wy = 0;
  unsigned int mask = 0;
  XQueryPointer(d, DefaultRootWindow(d), &root, &child, &px, &py, &wx, &wy, &mask);
  const bool nearTopLeft = px - g.X < g.Width / 2 && py - g.Y < g.Height / 2;
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  const Window cover =
      XCreateWindow(d, DefaultRootWindow(d), nearTopLeft ? g.X + g.Width - 1 : g.X,
                    nearTopLeft ? g.Y + g.Height - 1 : g.Y, 1, 1, 0, CopyFromParent, InputOutput,
                    CopyFromParent, CWOverrideRedirect, &attributes);
  XMapRaised(d, cover);
  XUnmapWindow(d, cover);
  XDestroyWindow(d, cover);
  XFlush(d);
}

// The reports in the queue, dropped.
void DropDamageReports(Display* d, int damageEvent) {
  XEvent e;
  while (XCheckTypedEvent(d, damageEvent + XDamageNotify, &e)) {
  }
}

// Waits for `count` drawings over the whole of the window, as `damage` reports them.
bool WholeWindowDrawings(Display* d, int damageEvent, Window window, const TWindowGeometry& g,
                         int count, std::chrono::steady_clock::time_point until) {
  pollfd p{ConnectionNumber(d), POLLIN, 0};
  while (count > 0) {
    while (count > 0 && XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type != damageEvent + XDamageNotify) continue;
      const auto& n = reinterpret_cast<const XDamageNotifyEvent&>(e);
      if (n.drawable == window && n.area.x <= 0 && n.area.y <= 0 &&
          n.area.x + n.area.width >= g.Width && n.area.y + n.area.height >= g.Height)
        --count;
    }
    if (count == 0) break;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          until - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) return false;
    poll(&p, 1, int(std::min<long long>(left, 100)));
  }
  return true;
}
}  // namespace

// The client presents each frame's page (only its changed rows where it writes the window's
// framebuffer); on an expose it presents its last page whole at once, outside a frame, and the
// next frame's page goes whole again. Only drawings over the whole window are counted. The
// exposures are made after the pointer's move, so the client reads each after the move; and it
// presents one page at a time (SDL waits for the server after each write of the window's
// framebuffer, also under its software renderer), so that at most one page of a frame from
// before it read the move can reach the window after the watch began (its own first report,
// of the whole window, dropped). Two rounds of an exposure and two whole presents each: of those
// four, at most one is that early frame's and at most two are the exposures' own, so at least one
// is the page of a frame whose pass ran after the move was read and found the part under the
// pointer where it now is. Each round ends: the exposure's present comes, then the next
// frame's whole page.
bool XTestClient::AwaitFrame(uint64_t window, int32_t timeoutMs) {
  if (!Ok() || !window || impl_->damageEvent < 0) return false;
  Display* d = impl_->display;
  TWindowGeometry g;
  if (!Geometry(window, g)) return false;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  const TErrorTrap trap(d);
  const Damage damage = XDamageCreate(d, Window(window), XDamageReportRawRectangles);
  // A new watch reports the whole window at once, a drawing that never happened.
  XSync(d, False);
  DropDamageReports(d, impl_->damageEvent);
  bool drawn = true;
  for (int round = 0; round < 2 && drawn; ++round) {
    ExposeCorner(d, g);
    drawn = WholeWindowDrawings(d, impl_->damageEvent, Window(window), g, 2, until);
  }
  XDamageDestroy(d, damage);
  XSync(d, False);
  DropDamageReports(d, impl_->damageEvent);
  return drawn;
}

namespace {
// Requests for windows that went away meanwhile are no reason to stop.
int IgnoreErrors(Display*, XErrorEvent*) {
  return 0;
}
}  // namespace

struct XWindowManagerStandIn::TImpl {
  Display* display = nullptr;
  std::thread thread;
  std::atomic<bool> stop{false};
  std::atomic<int> fullScreenRequests{0};
  int (*oldHandler)(Display*, XErrorEvent*) = nullptr;
  Window check = 0;

  void Announce() {
    // The hints SDL looks for before it trusts a window manager.
    Window root = DefaultRootWindow(display);
    check = XCreateSimpleWindow(display, root, -10, -10, 1, 1, 0, 0, 0);
    const Atom supportingCheck = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    XChangeProperty(display, root, supportingCheck, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&check), 1);
    XChangeProperty(display, check, supportingCheck, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&check), 1);
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const char title[] = "stand-in";
    XChangeProperty(display, check, name, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title), int(sizeof title - 1));
    Atom supported[] = {XInternAtom(display, "_NET_WM_STATE", False),
                        XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)};
    XChangeProperty(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(supported), 2);
    XSync(display, False);
  }

  void Handle(XEvent& e) {
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    switch (e.type) {
      case MapRequest:
        XMapWindow(display, e.xmaprequest.window);
        break;
      case ConfigureRequest: {
        const XConfigureRequestEvent& r = e.xconfigurerequest;
        XWindowChanges changes{};
        changes.x = r.x;
        changes.y = r.y;
        changes.width = r.width;
        changes.height = r.height;
        changes.border_width = r.border_width;
        changes.sibling = r.above;
        changes.stack_mode = r.detail;
        XConfigureWindow(display, r.window, unsigned(r.value_mask), &changes);
        break;
      }
      case ClientMessage: {
        const XClientMessageEvent& m = e.xclient;
        if (m.message_type != state || m.format != 32) break;
        const bool wanted = Atom(m.data.l[1]) == fullScreen || Atom(m.data.l[2]) == fullScreen;
        if (!wanted || m.data.l[0] == 0) break;  // only "add" (1) and "toggle" (2) matter here
        Atom value = fullScreen;
        XChangeProperty(display, m.window, state, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&value), 1);
        const int screen = DefaultScreen(display);
        XMoveResizeWindow(display, m.window, 0, 0, unsigned(DisplayWidth(display, screen)),
                          unsigned(DisplayHeight(display, screen)));
        ++fullScreenRequests;
        break;
      }
      default:
        break;
    }
  }

  void Run() {
    pollfd p{ConnectionNumber(display), POLLIN, 0};
    while (!stop.load()) {
      while (XPending(display)) {
        XEvent e;
        XNextEvent(display, &e);
        Handle(e);
      }
      XFlush(display);
      poll(&p, 1, 20);
    }
  }
};

XWindowManagerStandIn::XWindowManagerStandIn() : impl_(std::make_unique<TImpl>()) {
  impl_->display = XOpenDisplay(nullptr);
  if (!impl_->display) return;
  impl_->oldHandler = XSetErrorHandler(IgnoreErrors);
  XSelectInput(impl_->display, DefaultRootWindow(impl_->display),
               SubstructureRedirectMask | SubstructureNotifyMask);
  impl_->Announce();
  impl_->thread = std::thread([this] { impl_->Run(); });
}

XWindowManagerStandIn::~XWindowManagerStandIn() {
  if (!impl_->display) return;
  impl_->stop = true;
  if (impl_->thread.joinable()) impl_->thread.join();
  XCloseDisplay(impl_->display);
  XSetErrorHandler(impl_->oldHandler);
}

bool XWindowManagerStandIn::Ok() const {
  return impl_->display != nullptr;
}

int XWindowManagerStandIn::FullScreenRequests() const {
  return impl_->fullScreenRequests.load();
}
