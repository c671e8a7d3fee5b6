#pragma once
// The bag (TThingManage, global ThingManage).
#include <cstdint>
#include <string>

// Not built yet: the bag: no item is kept or used, and the server's item messages change nothing.
class TThingManage {
 public:
  // Uses count items of a bag slot for the player (wearer 0) or a follower.
  // The use rules and their request are not built yet: nothing is used.
  void UseItem(int32_t, int32_t, int32_t, int32_t) {}
  // Server messages, each handed the whole body; none changes anything yet.
  void RevItemValue(const std::string&) {}
  void RevItemGained(const std::string&) {}
  void RevItemsRemoved(const std::string&) {}
  void RevItemGained2(const std::string&) {}
  void RevSlotTaken(const std::string&) {}
  void RevBagRefresh(const std::string&) {}
  void RevStatusRefresh(const std::string&) {}
  void RevFollowerWear(const std::string&) {}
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
