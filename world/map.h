#pragma once
// TMap: the current map (global Map), drawn into the frame buffer. Until
// maps are read, no map is loaded and nothing is drawn.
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
  // Centres the view on a map point, clamped to the map's edges; until maps
  // are read there are no edges and the view stays.
  void CenterOn(int32_t, int32_t) {}
};

extern TMap* Map;
