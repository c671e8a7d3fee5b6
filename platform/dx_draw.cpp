/*
 * Keeps a drawing surface and a shared page that frames are presented from. Flip copies the
 * surface's changed rows to the page's primary under the page's lock, then tells the window, or
 * counts the present itself when there is none. Flip does nothing before Initialize or while
 * surfaces are lost, until Restore clears that state. Finalize drops it all, so Initialize can run
 * again.
 */
#include <mutex>
#include <stdexcept>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/display_sdl.h"
#include "platform/raise_event.h"

TDXDraw::TDXDraw() = default;

TDXDraw::~TDXDraw() {
  Finalize();
}

void TDXDraw::Initialize() {
  if (initialized_) return;
  if (Display.Width <= 0 || Display.Height <= 0)
    throw std::invalid_argument("display size must be positive");
  auto ddraw = std::make_shared<TDirectDraw>(Format);
  auto surface = std::make_unique<TDirectDrawSurface>(ddraw.get());
  surface->SetSize(Display.Width, Display.Height);
  auto page = std::make_shared<TDisplayPage>(ddraw.get());
  page->primary.SetSize(Display.Width, Display.Height);
  std::shared_ptr<TSdlWindow> window;
  if (!HeadlessBackend()) window = TSdlWindow::Open(*this, page);
  // Members are set only once everything is built, so a throw above leaves them as they were.
  ddraw_ = std::move(ddraw);
  surface_ = std::move(surface);
  page_ = std::move(page);
  window_ = std::move(window);
  initialized_ = true;
  Raise(OnInitializeSurface);
}

void TDXDraw::Finalize() {
  if (window_) window_->Detach();
  window_.reset();
  surface_.reset();
  page_.reset();
  // Released after the surface and page, which were built with its raw pointer.
  ddraw_.reset();
  initialized_ = false;
  keysDown_.fill(0);
  buttons_ = 0;
  clickArmed_ = false;
}

bool TDXDraw::Initialized() const {
  return initialized_;
}
TDirectDraw* TDXDraw::DDraw() const {
  return ddraw_.get();
}
TDirectDrawSurface* TDXDraw::Surface() const {
  return surface_.get();
}
TDirectDrawSurface* TDXDraw::Primary() const {
  return page_ ? &page_->primary : nullptr;
}

bool TDXDraw::CanDraw() const {
  return initialized_ && !ddraw_->SurfacesLost();
}

void TDXDraw::Flip() {
  if (!CanDraw()) return;
  {
    std::lock_guard<std::mutex> lock(page_->lock);
    page_->primary.CopyChangedRowsFrom(*surface_, page_->changedRows);
  }
  ++flips_;
  if (window_)
    window_->PageFlipped();
  else
    ++page_->presents;
}

uint32_t TDXDraw::FlipCount() const {
  return flips_.load();
}
uint32_t TDXDraw::PresentCount() const {
  return page_ ? page_->presents.load() : 0;
}
TPresentation TDXDraw::PresentedThrough() const {
  return window_ ? window_->Presentation() : prAuto;
}

void TDXDraw::LoseSurfaces() {
  if (ddraw_) ddraw_->lost_ = true;
}

void TDXDraw::Restore() {
  // Testing and clearing in one step makes each loss raise the event once, even if Restore is
  // called repeatedly.
  if (!ddraw_ || !ddraw_->lost_.exchange(false)) return;
  Raise(OnRestoreSurface);
}

std::string TDXDraw::ClipboardText() const {
  if (window_) return window_->ClipboardText();
  return clipboard_;
}

void TDXDraw::SetCursorImage(const TAniFrame* frame) {
  // Compared by address: new contents in the same frame object are not sent again.
  if (frame == cursor_) return;
  cursor_ = frame;
  if (window_) window_->SetCursor(frame);
}

void TDXDraw::SetClipboardText(const std::string& text) {
  if (window_)
    window_->SetClipboardText(text);
  else
    clipboard_ = text;
}
