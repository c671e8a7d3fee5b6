#pragma once
// The fight controller (TFightManage, global FightManage).
#include <array>
#include <cstdint>
#include <string>

class TFightManage {
 public:
  int32_t ClickedFighter = -1;
  int32_t CursorFighter = -1;
  void SetClickedFighter(int32_t index) { ClickedFighter = index; }
  void SetCursorFighter(int32_t index) { CursorFighter = index; }
  // Set while the player chooses the target of a command.
  uint8_t ChoosingTarget = 0;
  // The record the fight requests carry: the fight's kind, its target and an extra value.
  uint8_t RequestKind = 0;
  int32_t RequestTarget = 0;
  uint16_t RequestExtra = 0;
  // A left click in a fight: the fighter under the cursor becomes the clicked one.
  // Not built yet: the command the click gives.
  void ClickCursorFighter() { SetClickedFighter(CursorFighter); }
  // Not built yet: a double click on the fighter under the cursor; nothing happens.
  void DoubleClickCursorFighter() {}
  // The fight requests a click on another player offers, each in its own mouse mode.
  enum TPlayerRequest : uint8_t {
    DuelRequest,
    JoinFightRequest,
    WatchFightRequest,
    CampWarKillRequest,
    CityWarKillRequest,
    ArenaFightRequest,
    PlayerRequestCount
  };
  // Not built yet: each request's checks and its message to the server; the player last asked is
  // only kept, by request.
  std::array<int32_t, PlayerRequestCount> AskedPlayer{};
  void AskPlayer(TPlayerRequest request, int32_t playerId) {
    AskedPlayer[size_t(request)] = playerId;
  }
  // Not built yet: the fight requests on NPCs and object characters, their refusals on the
  // watchtower and their message 11/8; the request kind and the index last asked are only kept.
  uint8_t AskedNpcKind = 0;
  int32_t AskedNpcIndex = 0;
  void RequestFightNpc(int32_t index) { AskNpc(10, index); }
  void RequestJoinNpcFight(int32_t index) { AskNpc(11, index); }
  void RequestWatchNpcFight(int32_t index) { AskNpc(12, index); }
  void RequestWatchObjectFight(int32_t index) { AskNpc(18, index); }
  void RequestJoinObjectFight(int32_t index) { AskNpc(19, index); }
  void AskNpc(uint8_t kind, int32_t index) {
    AskedNpcKind = kind;
    AskedNpcIndex = index;
  }
  // Not built yet: the fight request against a player riding a war chariot; the player's id is
  // only kept.
  int32_t AskedPkPlayer = 0;
  void RequestPKPlayer(int32_t playerId) { AskedPkPlayer = playerId; }
  // Not built yet: what these server messages change; each is handed the whole body and changes
  // nothing.
  void RevFightEnd(const std::string&) {}
  void RevStatusReset(const std::string&) {}
  void RevJoinRefused(const std::string&) {}
  void RevFightStates(const std::string&) {}
  void SupportRoleInfo(const std::string&) {}
  void RevFightType(const std::string&) {}
  void StartFight(const std::string&) {}
  void RevAttackSkill(const std::string&) {}
  void RevAttackSkill2(const std::string&) {}
  void RevAttributes(const std::string&) {}
  void RevStatusList(const std::string&) {}
  void RevSetFighterState(const std::string&) {}
  void RevFighterList(const std::string&) {}
  void RevFighterMark(const std::string&) {}
  void RevTaunt(const std::string&) {}
  void RevFighterExit(const std::string&) {}
  void RevPlayerValue(const std::string&) {}
  void RevPlayerValues(const std::string&) {}
  void RevFighterMark2(const std::string&) {}
  void RevTransform(const std::string&) {}
  void RevFighterStat(const std::string&) {}
  void RevNpcMoves(const std::string&) {}
};

extern TFightManage* FightManage;
