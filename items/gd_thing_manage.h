#pragma once
// The items lying on the map (TGdThingManage, global GdThingManage): the
// table GdThings of up to 255 items by the server's number, filled and
// emptied by the server's replies, with the arrival and pick-up flights.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TGdThing;
class TLight;

class TGdThingManage {
 public:
  TGdThingManage();
  ~TGdThingManage();
  TGdThingManage(const TGdThingManage&) = delete;
  TGdThingManage& operator=(const TGdThingManage&) = delete;

  // The lowest free entry 1..255, 0 when all are taken.
  int32_t FirstFreeIndex() const;
  // Places an item at the first free entry, arriving by its kind: 1 thrown by the player, 2
  // dropped by the current event character, 3 falling from the sky, 4 placed with an owner; a
  // pile of money the same way, flying from the player with animate.
  void AddItem(uint32_t itemId, int32_t x, int32_t y, uint8_t arrival, uint32_t ownerId);
  void AddMoney(uint32_t amount, int32_t x, int32_t y, bool animate);
  // Frees the item of an entry, flying to the player with animate.
  void RemoveItem(int32_t index, bool animate);
  // Frees every item (a new map); running flights stay.
  void ClearAll();
  void UpdateScreenPositions();
  // The items' frames and the flights, while the player is in no fight.
  void FrameAll();
  // The label of the item under the mouse.
  void DrawHoveredLabel();
  // The pick-up request (23/2) names this entry.
  void SendPickUp(uint8_t index);

  // Server messages, each handed the whole body: an item gone (23/2), placed (23/3), the map's
  // list (23/4), a money pile placed (23/18) and the list of owned items (23/112).
  void RevRemove(const std::string& data);
  void RevAdd(const std::string& data);
  void RevList(const std::string& data);
  void RevMoney(const std::string& data);
  void RevOwnedList(const std::string& data);

  // The items the manager counts as lying on the map; throwing stops at 255.
  int32_t ItemCount = 0;
  uint8_t PickIndex = 0;
  std::vector<std::unique_ptr<TLight>> PickUpLights;
  // Each arrival carries its item's entry as its tag.
  std::vector<std::pair<int32_t, std::unique_ptr<TLight>>> DropLights;

 private:
  TGdThing& NewEntry(int32_t index);
  void StartArrival(int32_t index, int32_t fromX, int32_t fromY);
  void StartPickUp(const TGdThing& thing);
};

extern TGdThingManage* GdThingManage;
// Entry 0 the manager's template, never shown; 1..255 the items on the map, none while free.
extern std::array<std::unique_ptr<TGdThing>, 256> GdThings;
