#pragma once
// Whether OpenGL would be drawn by the processor on this machine, found
// without loading a GL driver, for the parts that would otherwise load one:
// the display's renderer, the toolkit's visuals and the web view.

// True when Mesa is told by its environment to draw in software, when no
// graphics device node is there for the kernel's or NVIDIA's driver, or when
// the X server offers no direct rendering (xOffersDirectRendering, asked
// by the caller on its connection; onX false for another window system).
bool GlDrawnInSoftware(bool onX, bool xOffersDirectRendering);
