#pragma once
// Sinfo.txt in the program folder: line 1 "WindowScreen" asks for a window
// instead of the full screen, line 2 "Simplified" or "Sim" for the
// simplified-Chinese texts. Lines are taken as they stand, only their line
// ends removed; a missing file means full screen and the default texts.
#include <cstdint>
#include <string>

constexpr uint8_t FullScreenMode = 1;
constexpr uint8_t WindowedMode = 2;

struct TStartupInfo {
  bool Exists = false;
  std::string Line1;
  std::string Line2;

  uint8_t ScreenMode() const { return Line1 == "WindowScreen" ? WindowedMode : FullScreenMode; }
  bool Simplified() const { return Line2 == "Simplified" || Line2 == "Sim"; }
};

// folder ends with a backslash.
TStartupInfo ReadStartupInfo(const std::string& folder);
