/*
 * Questions an X server either over the connection SDL holds for a window or over one the probe
 * opened itself. Both ways end in the same extension check, and without a connection the answer is
 * false or -1.
 */
#include "platform/x11_queries.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace {
Display* XDisplayOf(SDL_Window* window) {
  if (!window) return nullptr;
  SDL_SysWMinfo info;
  // SDL reads this version to decide which layout it may fill in, so it is set before the query.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return info.info.x11.display;
}

bool OffersDirectRendering(Display* display) {
  static constexpr const char* Extensions[] = {"DRI3", "DRI2", "NV-GLX"};
  for (const char* name : Extensions) {
    int opcode = 0, event = 0, error = 0;
    if (XQueryExtension(display, name, &opcode, &event, &error)) return true;
  }
  return false;
}
}  // namespace

bool X11OffersDirectRendering(SDL_Window* window) {
  Display* display = XDisplayOf(window);
  return display && OffersDirectRendering(display);
}

TXDisplayProbe::TXDisplayProbe() : display_(XOpenDisplay(nullptr)) {}

TXDisplayProbe::~TXDisplayProbe() {
  if (display_) XCloseDisplay(display_);
}

bool TXDisplayProbe::OffersDirectRendering() const {
  // The leading :: picks the free function; the bare name would find this method.
  return display_ && ::OffersDirectRendering(display_);
}

int X11ConnectionFd(SDL_Window* window) {
  Display* display = XDisplayOf(window);
  return display ? XConnectionNumber(display) : -1;
}

bool X11EventsQueued(SDL_Window* window) {
  Display* display = XDisplayOf(window);
  return display && XEventsQueued(display, QueuedAfterFlush) > 0;
}
