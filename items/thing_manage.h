#pragma once
// The bag manager (TThingManage, global ThingManage): the look-ups over the
// local player's containers and the player's own bag requests. It owns no
// slot: the containers are the local player's. Each request's body is kept
// in its fields, from which the message builder takes it.
#include <array>
#include <cstdint>
#include <string>

class TThingManage {
 public:
  // The lowest slot of the range with nothing in it; 0 when none.
  uint8_t FirstFreeBagSlot() const;
  uint8_t FirstFreeWarehouseSlot() const;
  uint8_t FirstFreeBackpackSlot() const;
  uint8_t FirstFreeBackpack2Slot() const;
  uint8_t FirstFreeSaleBoxSlot() const;
  // The lowest slot holding the id; with needRoom, one that is not full.
  uint8_t FindBagItem(uint16_t id, bool needRoom) const;
  uint8_t FindWarehouseItem(uint16_t id, bool needRoom) const;
  uint8_t FindBackpackItem(uint16_t id, bool needRoom) const;
  uint8_t FindBackpack2Item(uint16_t id, bool needRoom) const;
  uint8_t FindSaleBoxItem(uint16_t id, bool needRoom) const;
  uint8_t CountFreeBagSlots() const;

  // Moves or splits a bag stack: 23/10. The bag changes on the reply.
  void SendMoveItem(uint8_t sourceSlot, uint8_t count, uint8_t targetSlot);
  // Throws pieces of a bag stack onto the map, or sets a siege chariot down:
  // the place rules, then 23/3, after a question for an item that is lost.
  void ThrowItem(uint8_t slot, uint8_t count);
  // The throw question's answers.
  void ConfirmThrow();
  void CancelThrow() {}

  static void ResistanceName(int32_t number, std::string& text);
  // Items used up at a wear of 100, and those used up once worn at all.
  static bool IsSpentAtHundred(uint16_t id);
  static bool IsSpentOnceUsed(uint16_t id);
  // True when the bag slot holds a transformation doll.
  bool IsTransformDollSlot(uint8_t slot) const;

  // Request bodies, kept until the next request of their kind.
  uint8_t ThrowSlot = 0;
  uint8_t ThrowCount = 0;
  uint8_t MoveSource = 0;
  uint8_t MoveCount = 0;
  uint8_t MoveTarget = 0;
  uint8_t UseSlot = 0;
  uint8_t UseCount = 0;
  uint8_t UseWearer = 0;
  uint8_t UseFlag = 0;

  // The bag's replies, each handed the whole body: items added (23/6) with their notice and
  // sound while the item bank is closed, items of an id removed (23/7), pieces taken from a
  // slot (23/9), a move between slots (23/10), wearing from a bag slot (23/17) and a general's
  // wearing (23/23).
  void RevBagAdd(const std::string& data);
  void RevBagRemove(const std::string& data);
  void RevBagTake(const std::string& data);
  void RevBagMove(const std::string& data);
  void RevWear(const std::string& data);
  void RevGeneralWear(const std::string& data);

  // Uses pieces of a bag stack on the wearer (0 the player, 1..4 a general's order number):
  // the place, state and target rules in their order, each of which may refuse with a text,
  // open the item's window or end the use; else 23/15.
  void UseItem(int32_t slot, int32_t count, int32_t wearer, int32_t flag);
  // The city token's rule for the general of a follower slot, and the paired item's rule for the
  // follower of a slot 0..4.
  bool CanUseCityToken(uint8_t wearer, uint8_t bagSlot) const;
  bool CanUseOnTarget(uint8_t wearer, uint8_t bagSlot) const;
  // The three material cells of the compound panel (bag slot, count): 23/14.
  void SendCompound();
  std::array<uint8_t, 3> CompoundSlots{};
  std::array<uint8_t, 3> CompoundCounts{};
  // The containers' and the item notices' server messages, each handed the whole body: the bag
  // list (23/5), a piece put into a bag slot (23/8), the lists, adds and clears of the city
  // warehouse (23/43..45), the backpack's pages (23/47..49, 23/102..104) and the sale box
  // (23/60..62), gifts put into the bag (23/100) or deferred (23/101), a bare bag slot put
  // (23/105), an item worn on a wearer (23/35), a general's slot emptied (23/51), the wear state
  // of a worn piece (23/27, 23/28), an item destroyed (23/26), items used (23/52), the points of
  // the shop (23/76, 23/108, 23/110), items expired (23/111), the play-time notices (23/115) and
  // the divine potion (53/13).
  void RevBagList(const std::string& data);
  void RevBagPut(const std::string& data);
  void RevWarehouseList(const std::string& data);
  void RevWarehouseAdd(const std::string& data);
  void RevWarehouseClear(const std::string& data);
  void RevBackpackList(const std::string& data);
  void RevBackpackAdd(const std::string& data);
  void RevBackpackClear(const std::string& data);
  void RevSaleBoxList(const std::string& data);
  void RevSaleBoxAdd(const std::string& data);
  void RevSaleBoxClear(const std::string& data);
  void RevBackpack2List(const std::string& data);
  void RevBackpack2Add(const std::string& data);
  void RevBackpack2Clear(const std::string& data);
  void RevBagGifts(const std::string& data);
  void RevGiftsDeferred(const std::string& data);
  void RevBagSlotPut(const std::string& data);
  void RevWearOnWearer(const std::string& data);
  void RevGeneralUnequip(const std::string& data);
  void RevDestroyed(const std::string& data);
  void RevWearState(const std::string& data);
  void RevGeneralWearState(const std::string& data);
  void RevItemsUsed(const std::string& data);
  void RevPointExchange(const std::string& data);
  void ShowRemainingPoints(const std::string& data);
  void RevPointRefusal(const std::string& data);
  void RevItemExpired(const std::string& data);
  void ShowPlayTimeNotice(const std::string& data);
  void RevDivinePotion(const std::string& data);
  // An event NPC's gift (23/106): the NPC of that number holds the new item, handing one it
  // still held to the player first.
  void RevEventNpcGift(const std::string& data);
};

extern TThingManage* ThingManage;
