#pragma once
// TMap: the current map (global Map), drawn into the frame buffer. Until
// maps are read, no map is loaded and nothing is drawn.
#include <array>
#include <cstdint>
#include <string>

#include "platform/string_list.h"

class TDXDraw;

// Not built yet: reading and drawing maps: no map is loaded, nothing is drawn and the view stays.
class TMap {
 public:
  TMap(TDXDraw* dxDraw, std::string appPath) : DXDraw(dxDraw), AppPath(std::move(appPath)) {}
  TMap(const TMap&) = delete;
  TMap& operator=(const TMap&) = delete;

  TDXDraw* DXDraw;
  std::string AppPath;
  // The view origin: the map pixel at the screen's top-left corner.
  int32_t ViewX = 0;
  int32_t ViewY = 0;
  // The ground pieces' picture numbers as decimal text, in file order.
  TStringList PieceNames;

  void Draw() {}
  // Reads the named map from the map package; maps are not read yet, so
  // none is loaded.
  void ReadMapFile(const std::string&) {}
  void SetViewOrigin(int32_t x, int32_t y) {
    ViewX = x;
    ViewY = y;
  }
  // Centres the view on a map point, clamped to the map's edges; until maps
  // are read there are no edges and the view stays.
  void CenterOn(int32_t, int32_t) {}
};

extern TMap* Map;
// The world's once-per-map flags (the first-walk notice, the first-draw
// notice and a third): cleared on entering a map, so that their one-time
// notices fire again there.
extern std::array<uint8_t, 3> MapOnceFlags;
