#pragma once
// What the platform layer asks an X server: whether programs may render
// directly on its graphics device, and, through an SDL window's own
// connection, what the main loop sleeps on. Other window systems answer
// "not known".
struct SDL_Window;

// Whether the window's X server offers direct rendering (DRI3 or DRI2 for
// the kernel's graphics drivers, NVIDIA's own GLX). Virtual servers (Xvfb,
// VNC) and a display forwarded over the network offer none: OpenGL there is
// drawn in software. False when the window is not on X.
bool X11OffersDirectRendering(SDL_Window* window);
// A connection of its own to the server that DISPLAY names, for what is
// asked before the toolkit has its connection. It stays open as long as the
// object: a server that resets when its last client leaves (a bare Xvfb,
// some remote desktops) would otherwise be resetting just as the toolkit
// connects, and the toolkit would find no display.
class TXDisplayProbe {
 public:
  TXDisplayProbe();
  ~TXDisplayProbe();
  TXDisplayProbe(const TXDisplayProbe&) = delete;
  TXDisplayProbe& operator=(const TXDisplayProbe&) = delete;

  // X11OffersDirectRendering for this server; false when no connection
  // opened.
  bool OffersDirectRendering() const;

 private:
  struct _XDisplay* display_;
};
// The descriptor of SDL's connection to the X server, -1 when not on X.
int X11ConnectionFd(SDL_Window* window);
// Events waiting in the client's queue, where a sleep on the descriptor
// would not see them: what earlier calls read, and what has arrived since
// (the requests still buffered are sent first).
bool X11EventsQueued(SDL_Window* window);
