#pragma once
// The item managers: trade with players and generals, stalls, life skills,
// the bag (TThingManage), ground items (TGdThingManage), the banks, the inn
// and the water-war bank.
#include <array>
#include <cstdint>
#include <string>

class TTradeManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevTradeStart(const std::string&) {}
  void RevTrade(const std::string&) {}
  void RevOffer(const std::string&) {}
};
class TTradeFNpcManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevTradeStart(const std::string&) {}
  void RevTrade(const std::string&) {}
};
class TVenderManage {};
class TLifeManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevArena(const std::string&) {}
  void ReadNumber(const std::string&) {}
  void ShowArenaTop3(const std::string&) {}
  // The arena kind of a map: 2 on the arena maps 54541..54549, 1 on 54551..54554 and
  // 54556..54559, else 0.
  static uint8_t ArenaKind(uint16_t mapNo) {
    if (mapNo >= 54541 && mapNo <= 54549) return 2;
    if ((mapNo >= 54551 && mapNo <= 54554) || (mapNo >= 54556 && mapNo <= 54559)) return 1;
    return 0;
  }
};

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

class TGdThingManage {
 public:
  void UpdateScreenPositions() {}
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

class TBankThingManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevBankList(const std::string&) {}
  void RevExchangeItemAdd(const std::string&) {}
  void RevExchangeItemRemove(const std::string&) {}
  void RevBankItemAdd(const std::string&) {}
  void RevBankItemRemove(const std::string&) {}
  void RevSecondBankList(const std::string&) {}
  void RevSecondBankItemAdd(const std::string&) {}
  void RevSecondBankItemRemove(const std::string&) {}
  // Empties the 50 item bank slots; there are none to empty yet.
  void ClearBank() {}
};
class TINNManage {
 public:
  // Set while an inn request waits for the server.
  uint8_t Pending = 0;
  // The general record (id, name, stats) that 31/11 restores.
  std::array<uint8_t, 61> General{};
  // Moving generals between the followers and the inn: neither the inn's
  // records nor the followers' are kept yet, so none moves.
  void PutGeneral(uint8_t, uint8_t) {}
  void ClearGeneral(uint8_t) {}
  void TakeGeneral(uint8_t, uint8_t) {}
  void RestoreGeneral(const std::array<uint8_t, 61>&, uint8_t) {}
  // Server messages, each handed the whole body; none changes anything yet.
  void RevInnList(const std::string&) {}
};
class TWaterWarBankManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevBankItem(const std::string&) {}
  void RevBankItemRemove(const std::string&) {}
  void RevDockData(const std::string&) {}
};
class TEquipManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevWear(const std::string&) {}
  void RevTakeOff(const std::string&) {}
  void RevTakeOff2(const std::string&) {}
  void RevSlotCleared(const std::string&) {}
  void RevFollowerTakeOff(const std::string&) {}
  void RevFollowerTakeOff2(const std::string&) {}
  void RevExperience(const std::string&) {}
  void RevItemLevelUp(const std::string&) {}
};

extern TTradeManage* TradeManage;
extern TTradeFNpcManage* TradeFNpcManage;
extern TVenderManage* VenderManage;
extern TLifeManage* LifeManage;
extern TThingManage* ThingManage;
extern TGdThingManage* GdThingManage;
extern TBankThingManage* BankThingManage;
extern TINNManage* InnManage;
extern TWaterWarBankManage* WaterWarBankManage;
extern TEquipManage* EquipManage;
