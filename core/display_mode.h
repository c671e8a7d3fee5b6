#pragma once
// The desktop's display mode as the start-up windows ask for it: width,
// height, refresh rate and bits per pixel, and the modes it can switch to.
// The display shows 16-bit pixels on any desktop, so the desktop reads 16
// bits per pixel and the colour-depth question does not come up; a test
// can give it other modes to walk that road.
#include <cstdint>
#include <vector>

struct TDisplayModeRecord {
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t RefreshRate = 0;
  int32_t BitsPerPixel = 0;
  bool operator==(const TDisplayModeRecord&) const = default;
};

struct TDesktopModes {
  TDisplayModeRecord Current{1024, 768, 60, 16};
  // The modes the desktop can be switched to, in enumeration order.
  std::vector<TDisplayModeRecord> Available{{1024, 768, 60, 16}};
};

extern TDesktopModes DesktopModes;

// Takes the desktop's real size and refresh rate where the display can tell;
// the desktop always reads 16 bits per pixel, and its one mode is the current one.
void ReadDesktopMode();
