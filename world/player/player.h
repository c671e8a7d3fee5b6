#pragma once
// TPlayer: the local player (global Player), its stores and its per-map state.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "items/base_thing.h"
#include "platform/types.h"
#include "world/characters/base_player.h"

class TPlayer : public TBasePlayer {
 public:
  TPlayer() { Kind = 1; }
  // The search for the local player's walk from (CellX, CellY) to (GoalCellX, GoalCellY).
  void PlanPath();
  // Stops the walk and reports it (6/2), unless the player is held still;
  // a lock of 1 holds it.
  void StopWalk(uint8_t lock);
  // Not built yet: what these server messages change; each is handed the whole body and changes
  // nothing.
  void RevFullState(const std::string&) {}
  void RevShipSlots(const std::string&) {}
  void RevShipValue(const std::string&) {}
  void RevShipStats(const std::string&) {}
  void RevCompanion(const std::string&) {}
  void RevFollowerFlags(const std::string&) {}
  void RevTaskTimeLimit(const std::string&) {}
  void RevFollowerItem(const std::string&) {}
  void RevStallGoods(const std::string&) {}
  void RevRestore(const std::string&) {}
  void ShowUseLight(const std::string&) {}
  void RevAutoWalk(const std::string&) {}
  void RevFollowerRestore(const std::string&) {}
  void RevItemMerge(const std::string&) {}
  void ShowItemRefusal(const std::string&) {}
  void ShowEventNotice(const std::string&) {}
  void RevFollowerByte(const std::string&) {}
  void ShowMagicBean(const std::string&) {}
  void ShowHeroTitle(const std::string&) {}
  void RevSlotValue(const std::string&) {}
  void ClearSlotValue(const std::string&) {}
  void ShowOnceItemRefusal(const std::string&) {}
  void ShowMuteNotice(const std::string&) {}
  void ShowArenaNotice(const std::string&) {}
  // While the player plays an action facing a point.
  bool PlayingAction = false;
  void RevPlayAction(const std::string&) { PlayingAction = true; }
  // Not built yet: what these server messages change; each is handed the whole body and changes
  // nothing.
  void RevPlayAction2(const std::string&) {}
  void RevPlayAction3(const std::string&) {}
  // Not built yet: reporting the end of an action to the server.
  void EndPlayAction() { PlayingAction = false; }
  void EndPlayAction2() {}
  // Not built yet: what these server messages change; each is handed the whole body and changes
  // nothing.
  void RevCourier(const std::string&) {}
  void RevFlowerCourier(const std::string&) {}
  void RevWeddingNotice(const std::string&) {}
  void RevWeddingCeremony(const std::string&) {}
  void AskMarriage(const std::string&) {}
  void ShowLotteryNumbers(const std::string&) {}
  void ShowLotteryWinners(const std::string&) {}
  void ShowBridgeWinner(const std::string&) {}
  int32_t SpouseId = 0;  // 0 while unmarried
  double WeddingDate = 0.0;
  uint8_t MarriageKind = 0;
  int32_t ProposerId = 0;
  // One byte per organisation-resource kind, non-zero while the player carries it.
  std::array<uint8_t, 3> OrgResources{};
  // Not built yet: freeing the resource lights around the player and those of the shared table;
  // none is kept.
  void ClearOrgResourceLights() {}
  uint8_t DragonBoatState = 0;  // set by the race's server
  uint8_t ChildState = 0;       // the second-generation warrior: 2 died, 3 its third state
  // Not built yet: what these server messages change; each is handed the whole body and changes
  // nothing.
  void RevChildResult(const std::string&) {}
  void RevChildGain(const std::string&) {}
  void RevChildDied(const std::string&) {}
  void RevChildValue(const std::string&) {}
  void RevChildValue2(const std::string&) {}
  void RevChildSkill(const std::string&) {}
  void RevChildLost(const std::string&) {}
  void RevChildState3(const std::string&) {}
  void RevBankMoney(const std::string&) {}
  void RevMoney(const std::string&) {}
  void RevTaskItems(const std::string&) {}
  void RevMarks(const std::string&) {}
  void RevCultivation(const std::string&) {}
  void RevStallFailure(const std::string&) {}
  void ShowFlowerResult(const std::string&) {}
  // Not built yet: the server's check: its answer and the request that carries it (25/41).
  void AnswerCheck() {}
  // Task items 1..200 (id 0: a free entry); each operation returns the
  // entry's slot, 0 when nothing changed.
  struct TTaskItem {
    uint16_t Id = 0;
    uint8_t Count = 0;
  };
  std::array<TTaskItem, 201> TaskItems{};
  int32_t AddTaskItem(uint16_t id, uint8_t count);
  int32_t RemoveTaskItem(uint16_t id, uint8_t count);
  int32_t DeleteTaskItem(uint16_t id);
  // Task marks by id; a mark of value 0 is not kept.
  std::map<uint16_t, uint8_t> Marks;
  void SetMark(uint16_t id, uint8_t value);
  // The purse, the money bank and the sale account; each change returns
  // true when it was made.
  int32_t Money = 0;
  int32_t BankMoney = 0;
  int32_t SaleGold = 0;
  bool AddMoney(int32_t amount);
  bool SpendMoney(int32_t amount);
  bool AddBankMoney(int32_t amount);
  bool TakeBankMoney(int32_t amount);
  bool AddSaleGold(int32_t amount);
  bool TakeSaleGold(int32_t amount);
  // Gains are told only while neither the money bank nor a shop's buying
  // list is open.
  bool GainNoticeAllowed() const;
  // The water-war ship's sailors, jewels (ship assets) and arms (gunpowder).
  uint16_t SailorMax = 0;
  uint16_t SailorNow = 0;
  uint8_t JewelNow = 0;
  uint16_t ArmsMax = 0;
  uint16_t ArmsNow = 0;
  bool AddWaterSoldiers(uint16_t count);
  bool AddShipAssets(uint8_t count);
  bool AddGunpowder(uint16_t count);
  // The account as the login window had it, and the number after its
  // two-letter prefix, which the login reply turns into the player's id.
  int32_t LoginId = 0;
  std::string Account;
  // Sent as the password by the automatic login after a server transfer.
  std::string TransferPassword;
  // The state byte that request 3 reports; set once the server asks for it
  // after the login and before the world is entered.
  uint8_t StateByte = 0;
  void SetStateByte(uint8_t value);
  // The automatic-attack pill in force (its command number, 0 none) and the
  // fights it still lasts; the automatic HP pill's uses left.
  uint8_t AutoPillCommand = 0;
  uint8_t AutoPillFights = 0;
  uint8_t AutoHpPillCount = 0;
  void SetAutoPill(uint8_t kind, uint8_t count) {
    AutoPillCommand = kind;
    AutoPillFights = count;
  }
  uint8_t LakeBattleRole = 0;  // 2: in the water battle of the current map
  uint8_t MoveLocked = 0;      // set while an event holds the player still
  uint8_t RidingHorse = 0;
  uint8_t RidingNpc = 0;
  uint8_t RiddenNpcKind = 0;  // the NPC kind of the one ridden
  uint8_t MagicBean = 0;      // the magic-bean effect shows on the player
  uint8_t AutoWalk = 0;       // walking by itself toward a chosen place
  // Work in progress, each asked about before a map click goes on.
  uint8_t Producing = 0;
  uint8_t Building = 0;
  uint8_t MakingFeather = 0;
  uint8_t Grilling = 0;
  uint8_t TimedWork = 0;  // wood cutting, medicine grinding and the like
  uint8_t MarkLightMode = 0;
  uint8_t Request41State = 0;  // 1 after request 41/1, 2 after 41/2
  // The water war runs for the player in states 1 and 2 (2: sailing a ship).
  bool InWaterWar() const { return SeaState == 1 || SeaState == 2; }
  // Click-to-walk toward the input device's mouse position on the map.
  void WalkTo();
  // One keyboard step toward the walk target already set.
  // Not built yet: the cell test and the move request; the player walks straight there.
  void KeyboardStep() { Idle = false; }
  bool FestivalFlag = false;
  uint16_t FestivalCount1 = 0;
  uint16_t FestivalCount2 = 0;
  uint16_t MapNo = 0;  // the map the player stands on
  // Where the player stood before; entering a map starts them all at the
  // position there.
  std::array<TPoint, 5> RememberedPositions{};
  uint8_t SmallMapMode = 0;   // 2: the mini-map is shown
  uint8_t BusyState = 0;      // 2: no event checks
  uint8_t SeaState = 0;       // 2: at sea in the water war
  uint8_t CampCountMode = 0;  // 0: kill counts shown, else survivors
  uint8_t TaskRefresh1 = 0;
  uint8_t TaskRefresh2 = 0;
  // The item containers, slot n at index n (slot 0 is never used).
  std::array<TThing, 26> Bag = MakeSlots<TThing, 26>();            // 1..25
  std::array<TThing, 26> Warehouse = MakeSlots<TThing, 26>();      // the city warehouse, 1..25
  std::array<TThing, 26> Backpack = MakeSlots<TThing, 26>();       // 1..25
  std::array<TThing, 11> Backpack2 = MakeSlots<TThing, 11>();      // 1..10
  std::array<TThing, 11> SaleBox = MakeSlots<TThing, 11>();        // 1..10
  std::array<TBankThing, 51> Bank1 = MakeSlots<TBankThing, 51>();  // 1..50
  std::array<TBankThing, 51> Bank2 = MakeSlots<TBankThing, 51>();  // 1..50
  std::array<TWaterWarBankThing, 26> WaterWarBank = MakeSlots<TWaterWarBankThing, 26>();
  uint8_t SiegeFlag = 0;   // 1 while the player takes part in a siege war
  uint8_t GroundKind = 0;  // the ground under the player: 2 a river
  // Not built yet: the chariot places of the siege maps; every place is allowed.
  bool ChariotPlaceAllowed() const { return true; }
  // The map marks are shown; the server switches them.
  bool MapMark = false;
  // Non-zero while the player's sale is open.
  uint8_t SaleOpen = 0;
  // The zone of the siege map the player was put in, and a second siege byte.
  uint8_t ChariotByte = 0;
  uint8_t SiegeByte2 = 0;
  // The big countdown: seconds left, and the tick of its last step (0: none).
  uint8_t CountdownSeconds = 0;
  uint32_t CountdownTick = 0;
  // Not built yet: rebuilding the follower menu; nothing is drawn.
  void RefreshFollowerMenu() {}
  // Per-map values taken from the map number on entering it.
  uint8_t CityNo = 0;  // the siege city of the map, 0 none
  uint8_t ArenaKind = 0;
  uint8_t LandBattleRole = 0;
  uint8_t CloudSwitch = 0;  // 0: the clouds are shown
  // The character the player's ship chases.
  uint8_t ChaseFlag = 0;
  int32_t ChaseTargetId = 0;
  uint32_t ActionStamp = 0;
  // Two state bytes and the first siege byte, cleared on every event-map entry.
  uint8_t EntryState1 = 0;
  uint8_t EntryState2 = 0;
  uint8_t SiegeByte1 = 0;
  // Not built yet: the side lights and the refresh after an entry; none is kept.
  void ClearSideLights() {}
  void RefreshAfterEntry() {}
  // The element skill tree: the marked entries 0..12 and the points (23/77),
  // the skills of its nodes (23/78); the item bank's level (29/9).
  std::array<uint8_t, 13> SkillTreeMarks{};
  uint8_t SkillTreePoints = 0;
  void ReceiveSkillTreeMarks(const std::string& data);
  void ReceiveSkillTreeNodes(const std::string& data);
  void ReceiveBankLevel(const std::string& data);
};

extern TPlayer* Player;
