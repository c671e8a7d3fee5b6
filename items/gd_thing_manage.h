#pragma once
// The items lying on the ground (TGdThingManage, global GdThingManage).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "items/gd_thing.h"

// Not built yet: the ground items: no message fills the table, none is placed on the screen or
// labelled, and the server messages change nothing.
class TGdThingManage {
 public:
  // The items lying on the map, 1..255; an empty entry is null.
  std::array<std::unique_ptr<TGdThing>, 256> GdThings;
  void UpdateScreenPositions() {}
  // The number of items lying on the map; none is kept yet, so it stays as set.
  int32_t Count = 0;
  // Frees the ground items; none is kept yet.
  void ClearGround() {}
  void DrawHoveredLabel() {}
  // Server messages, each handed the whole body; none changes anything yet.
  void RevItemRemoved(const std::string&) {}
  void RevItemPlaced(const std::string&) {}
  void RevItemDropped(const std::string&) {}
  void RevItemInfo(const std::string&) {}
  void RevItemList(const std::string&) {}
};

extern TGdThingManage* GdThingManage;
