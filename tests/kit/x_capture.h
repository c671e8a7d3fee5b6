#pragma once
// A connection to the X display that DISPLAY names (an XServerSession's):
// reads the screen or a window back as RGB pixels, finds, moves and resizes
// windows, sends real pointer and key events through XTest, and waits for a
// window's frames through DAMAGE.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TRgbImage {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint32_t> Pixels;  // 0xRRGGBB, row after row

  // 0 outside the image.
  uint32_t At(int32_t x, int32_t y) const;
};

struct TWindowGeometry {
  int32_t X = 0;  // on the screen
  int32_t Y = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};

class XTestClient {
 public:
  XTestClient();
  ~XTestClient();
  XTestClient(const XTestClient&) = delete;
  XTestClient& operator=(const XTestClient&) = delete;

  bool Ok() const;
  int32_t ScreenWidth() const;
  int32_t ScreenHeight() const;

  // The window titled `title` (any depth under the root), 0 when none.
  uint64_t FindWindow(const std::string& title) const;
  bool Geometry(uint64_t window, TWindowGeometry& geometry) const;
  void MoveResizeWindow(uint64_t window, int32_t x, int32_t y, int32_t width, int32_t height);
  // Gives the window the keyboard; nothing while it is not yet on the screen.
  void Focus(uint64_t window);
  // The window is on the screen (mapped, its parents too) and has the
  // keyboard: the keys and clicks sent from now on reach it. Input sent
  // earlier races the window's own start and may go nowhere.
  bool TakesInput(uint64_t window) const;

  TRgbImage CaptureWindow(uint64_t window) const;
  // One pixel of the window, 0 outside it: far quicker than the whole window
  // for a test that watches a moment go by.
  uint32_t CapturePixel(uint64_t window, int32_t x, int32_t y) const;
  TRgbImage CaptureScreen() const;

  // Real input, in screen pixels. Buttons: 1 left, 2 middle, 3 right,
  // 4 and 5 the wheel.
  void MovePointer(int32_t x, int32_t y);
  void Button(int button, bool down);
  // `count` presses and releases of the button sent in one batch, so that the
  // window's program reads them in one go: a toolkit that counts clicks by
  // the time it reads them (SDL's double click) counts them together however
  // long a busy machine keeps this process or that one waiting. The program
  // then handles them without a frame between them.
  void Clicks(int button, int count);
  // A key by its keysym name ("a", "Return", "Shift_L", "Thai_kokai"); a
  // keysym the keyboard lacks is given a spare key first. False when the
  // name is unknown.
  bool Key(const std::string& keysymName, bool down);
  // Waits until the server has handled everything sent.
  void Sync();
  // Waits until a frame that the window's program drew after reading everything sent so far
  // (the pointer's last move, say) has reached the window: a program that finds the part
  // under the pointer once a frame then sends a press on to that part. It watches the window's
  // drawing through the DAMAGE extension and exposes a corner of it, which the client answers
  // with its page whole and, with the next frame, the whole page again. False when no such
  // frame came within the time.
  bool AwaitFrame(uint64_t window, int32_t timeoutMs);

 private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
};

// The little of a window manager that full-screen windows need, on a thread
// of its own: maps and configures windows as asked, and honours
// _NET_WM_STATE_FULLSCREEN by covering the screen. Start it before the
// window is made.
class XWindowManagerStandIn {
 public:
  XWindowManagerStandIn();
  ~XWindowManagerStandIn();
  XWindowManagerStandIn(const XWindowManagerStandIn&) = delete;
  XWindowManagerStandIn& operator=(const XWindowManagerStandIn&) = delete;

  bool Ok() const;
  // Full-screen requests honoured so far.
  int FullScreenRequests() const;

 private:
  struct TImpl;
  std::unique_ptr<TImpl> impl_;
};
