#pragma once
// The items lying on the ground (TGdThingManage, global GdThingManage).
#include <cstdint>
#include <string>

// Not built yet: the ground items: none is kept, placed on the screen or labelled, and the server
// messages change nothing.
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
