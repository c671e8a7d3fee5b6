#pragma once
// Inside the display: the page that a flip hands over, and the SDL window
// that shows it. Only the display itself includes this.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <vector>

#include "platform/application.h"
#include "platform/display.h"

// The primary page, shared between the thread that flips and the main loop
// that presents it.
struct TDisplayPage {
  explicit TDisplayPage(TDirectDraw* ddraw) : primary(ddraw) {}
  std::mutex lock;
  TDirectDrawSurface primary;
  // Per row of the primary page, whether a flip changed it since it was last
  // presented.
  std::vector<uint8_t> changedRows;
  std::atomic<uint32_t> presents{0};
};

// One window that presents through a renderer and a streaming texture of
// the surface's size and format, or through its framebuffer. Its event pump runs in the
// application's loop and feeds the display's input; pages are presented on the main thread only.
class TSdlWindow : public std::enable_shared_from_this<TSdlWindow> {
 public:
  static std::shared_ptr<TSdlWindow> Open(TDXDraw& owner, std::shared_ptr<TDisplayPage> page);
  ~TSdlWindow();
  TSdlWindow(const TSdlWindow&) = delete;
  TSdlWindow& operator=(const TSdlWindow&) = delete;

  // The display lets go of the window; no event reaches it afterwards.
  void Detach();
  // A new page is in the primary: presented now on the main thread, handed
  // to the main loop from any other.
  void PageFlipped();
  std::string ClipboardText() const;
  void SetClipboardText(const std::string& text);
  void SetCursor(const TAniFrame* frame);
  TPresentation Presentation() const;

 private:
  struct TImpl;
  TSdlWindow(TDXDraw& owner, std::shared_ptr<TDisplayPage> page);
  bool Pump();
  bool PrepareSleep(std::vector<TApplication::TPollFd>& fds, int32_t& timeoutMs);
  void Present();

  TDXDraw* owner_;
  std::shared_ptr<TDisplayPage> page_;
  std::unique_ptr<TImpl> impl_;
  std::thread::id mainThread_;
  std::atomic<bool> presentPending_{false};
  int pumpId_ = 0;
};
