/*
 * Holds the desktop's mode record and refills it on request; when the query fails, the earlier
 * values stay.
 */
#include "core/display_mode.h"

#include "platform/display.h"

TDesktopModes DesktopModes;

void ReadDesktopMode() {
  int32_t width = 0;
  int32_t height = 0;
  int32_t refresh = 0;
  if (!QueryDesktopMode(width, height, refresh)) return;
  DesktopModes.Current = TDisplayModeRecord{width, height, refresh, 16};
  DesktopModes.Available = {DesktopModes.Current};
}
