/*
 * Reaches the main window's surface and word breaker, or gives null.
 */
#include "core/frame_globals.h"

#include "core/main_window.h"

TDirectDrawSurface* BackSurface() {
  return Form1 && Form1->DXDraw1 ? Form1->DXDraw1->Surface() : nullptr;
}

TTEBreak* WordBreakHandle() {
  return Form1 ? Form1->BreakHandle : nullptr;
}
