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
// The items lying on the map by entry 1..255 (entry 0 unused), none while the entry is empty.
extern std::array<std::unique_ptr<TGdThing>, 256> GdThings;
