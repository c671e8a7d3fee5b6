#pragma once
// The characters of the world: THuman, the local player TPlayer (global
// Player), the other players TPlayers (table Players, 0..800) and the
// world-player cache entries TWorldPlayer (table WorldPlayers, 0..2100).
#include <array>
#include <cstdint>
#include <string>

class THuman {
 public:
  THuman() = default;
  virtual ~THuman() = default;
  THuman(const THuman&) = delete;
  THuman& operator=(const THuman&) = delete;

  int32_t Id = 0;  // character id
  std::string Name;
  uint16_t HP = 0;
  uint16_t SP = 0;
  uint16_t MaxHP = 0;
  uint16_t MaxSP = 0;
  uint8_t FollowerNumber = 0;  // a follower's number, used as its wearer
  uint8_t BodyKind = 0;        // 0..2
  uint8_t HeadNo = 0;
  uint16_t ModelNo = 0;
};

class TPlayers : public THuman {};

struct TBagSlot {
  uint16_t ItemId = 0;
  uint8_t Count = 0;
  uint8_t Locked = 0;
};

class TPlayer : public THuman {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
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
  void RevFlagList(const std::string&) {}
  void RevSkillIcon(const std::string&) {}
  void ShowHeroTitle(const std::string&) {}
  void RevSlotValue(const std::string&) {}
  void ClearSlotValue(const std::string&) {}
  void ShowOnceItemRefusal(const std::string&) {}
  void ShowMuteNotice(const std::string&) {}
  void ShowArenaNotice(const std::string&) {}
  // While the player plays an action facing a point.
  bool PlayingAction = false;
  void RevPlayAction(const std::string&) { PlayingAction = true; }
  void RevPlayAction2(const std::string&) {}
  void RevPlayAction3(const std::string&) {}
  // Ending an action is reported to the server; neither is built yet.
  void EndPlayAction() { PlayingAction = false; }
  void EndPlayAction2() {}
  void RevCourier(const std::string&) {}
  void RevFlowerCourier(const std::string&) {}
  void RevWeddingNotice(const std::string&) {}
  void RevWeddingCeremony(const std::string&) {}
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
  // The account as the login window had it, and the number after its
  // two-letter prefix, which the login reply turns into the player's id.
  int32_t LoginId = 0;
  std::string Account;
  // Sent as the password by the automatic login after a server transfer.
  std::string TransferPassword;
  uint8_t FightState = 0;     // 0 outside fights, 4 watching
  uint16_t MapNo = 0;         // the map the player stands on
  uint8_t SmallMapMode = 0;   // 2: the mini-map is shown
  uint8_t BusyState = 0;      // 2: no event checks
  uint8_t SeaState = 0;       // 2: at sea in the water war
  uint8_t CampCountMode = 0;  // 0: kill counts shown, else survivors
  uint8_t TaskRefresh1 = 0;
  uint8_t TaskRefresh2 = 0;
  std::array<uint16_t, 7> Equipment{};  // worn item ids by slot 0..6
  std::array<TBagSlot, 26> Bag{};       // slots 1..25
  // Followers 1..4 (0 unused); null where none is kept.
  std::array<THuman*, 5> Followers{};
};

class TWorldPlayer {
 public:
  TWorldPlayer() = default;
  TWorldPlayer(const TWorldPlayer&) = delete;
  TWorldPlayer& operator=(const TWorldPlayer&) = delete;
};

extern TPlayer* Player;
extern std::array<TPlayers*, 801> Players;
extern std::array<TWorldPlayer*, 2101> WorldPlayers;
// The character whose details the information window shows.
extern THuman* InfoHuman;
