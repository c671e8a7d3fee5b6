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
  // 23/15. Not built yet: the place, state and target rules of using; the request goes out
  // as asked.
  void UseItem(int32_t slot, int32_t count, int32_t wearer, int32_t flag);
  // The three material cells of the compound panel (bag slot, count): 23/14.
  void SendCompound();
  std::array<uint8_t, 3> CompoundSlots{};
  std::array<uint8_t, 3> CompoundCounts{};
  // Not built yet: what the server's item messages change; each is handed the whole body and
  // changes nothing.
  void RevItemValue(const std::string&) {}
  void RevItemGained2(const std::string&) {}
  void RevItemDestroyed(const std::string&) {}
  void RevItemWorn(const std::string&) {}
  void RevItemBroken(const std::string&) {}
  void RevFollowerEquip(const std::string&) {}
  void RevItemList1(const std::string&) {}
  void RevItemRecord1(const std::string&) {}
  void ResetItemSlot1(const std::string&) {}
  void RevItemList2(const std::string&) {}
  void RevItemRecord2(const std::string&) {}
  void ResetItemSlot2(const std::string&) {}
  void RevSlotPair(const std::string&) {}
  void RevFollowerItemGained(const std::string&) {}
  void RevItemRecord3(const std::string&) {}
  void RevItemList3(const std::string&) {}
  void ResetItemSlot3(const std::string&) {}
  void RevPointExchange(const std::string&) {}
  void RevGift(const std::string&) {}
  void RevGiftDelayed(const std::string&) {}
  void RevItemList4(const std::string&) {}
  void RevItemRecord4(const std::string&) {}
  void ResetItemSlot4(const std::string&) {}
  void RevFollowerValue(const std::string&) {}
  void RevFollowerValue2(const std::string&) {}
  void ShowRemainingPoints(const std::string&) {}
  void ShowServiceRequirement(const std::string&) {}
  void RevItemExpired(const std::string&) {}
  void ShowPlayTimeNotice(const std::string&) {}
  void RevFightItemUse(const std::string&) {}
};

extern TThingManage* ThingManage;
