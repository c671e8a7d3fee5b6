#pragma once
// Tpx_MapFrame: the mini-map frame (global px_MapFrame, made by the start-up
// loader).
#include <string>

#include "ui/form.h"

class TMap;

// Not built yet: the mini-map and the frame's layouts: nothing is drawn, and the server message
// changes nothing; it keeps the map it is given.
class Tpx_MapFrame : public TPx_Form {
 public:
  void DrawSmallMap() {}
  TMap* ShownMap = nullptr;
  void SetMap(TMap* map) { ShownMap = map; }
  // The small layout of the frame; only one layout is drawn yet.
  void ShowSmall() {}
  // Not built yet: centring the mini-map on the player; nothing moves.
  void Recenter() {}
  // Server messages, each handed the whole body; none changes anything yet.
  void RevMapValue(const std::string&) {}
};

extern Tpx_MapFrame* px_MapFrame;
