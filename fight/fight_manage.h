#pragma once
// The fight controller (TFightManage, global FightManage): the server's fight messages, the
// fighter under the cursor and the clicked one, the fight requests' target and the results
// text built from the experience kept at fight start.
#include <array>
#include <cstdint>
#include <string>

class TFightHum;

// A reference to a fighter place.
struct TFighterRef {
  uint8_t Valid = 0;
  int32_t Place = -1;
  int32_t LastPlace = -1;
  uint8_t FighterKind = 0;
};

// A combatant of the fight-start (11/250) and join (11/5) records.
struct TCombatantRecord {
  uint8_t Mode = 0;
  uint8_t Kind = 0;
  int32_t Id = 0;
  uint16_t NpcIndex = 0;
  int32_t OwnerValue = 0;
  uint8_t Row = 255;
  uint8_t Column = 255;
  uint16_t MaxHp = 0;
  uint16_t MaxSp = 0;
  uint16_t Hp = 0;
  uint16_t Sp = 0;
  uint8_t Level = 0;
  uint8_t Element = 0;
};

class TFightManage {
 public:
  TFighterRef CursorFighter;
  TFighterRef ClickedFighter;
  int32_t RequestId = 0;
  uint16_t RequestIndex = 0;
  uint8_t RequestKind = 0;
  uint8_t InspectMode = 0;
  int32_t StartExp = 0;
  std::array<int32_t, 4> FollowerStartExp{-1, -1, -1, -1};
  std::array<int32_t, 4> FollowerStartLoyalty{-1, -1, -1, -1};
  std::array<uint8_t, 3> BackgroundTint{};

  void SetCursorFighter(int32_t place);
  void SetClickedFighter(int32_t place);
  void ClickCursorFighter();
  void DoubleClickCursorFighter();

  // The server's fight messages, each handed the body after the code byte.
  void RevFightEnd(const std::string& data);
  void RevFighterLeave(const std::string& data);
  void RevJoinRefused(const std::string& data);
  void RevFightStates(const std::string& data);
  void SupportRoleInfo(const std::string& data);
  void RevFightType(const std::string& data);
  void StartFight(const std::string& data);
  void RevMapNpcFights(const std::string& data);
  void RevAttributes(const std::string& data);
  void RevFighterEscape(const std::string& data);
  void RevItemThrows(const std::string& data);
  void RevCommanded(const std::string& data);
  void RevTaunt(const std::string& data);
  void RevFighterMove(const std::string& data);
  void RevKillCount(const std::string& data);
  void RevWarCounters(const std::string& data);
  void RevKnockOff(const std::string& data);
  void RevTransform(const std::string& data);
  void RevStatusIcon(const std::string& data);
  void RevAttackSkill(const std::string& data);
  void RevAttackSkill2(const std::string& data);
  void RevStatusList(const std::string& data);
  // The effect of a game skill played by one place at another.
  void PlayAction(uint8_t attacker, uint8_t target, uint16_t skill, uint8_t variant);
  // The status a game skill gives, started on one holder of a place.
  void StartSealBySkill(int32_t place, uint16_t skill);
  void StartVaryBySkill(int32_t place, uint16_t skill);
  void StartFaintBySkill(int32_t place, uint16_t skill);
  void StartSpecBySkill(int32_t place, uint16_t skill);
  void StartStrongBySkill(int32_t place, uint16_t skill);

  // The end of the exit transition: the field is freed and the messages held flow again.
  void CloseFightField();
  void SaveExperience();
  void ShowResults();
  // Whether the automatic fight may run on the current map: not in an event fight, on the arena
  // maps, on a temporary cross-server or on a siege city.
  bool AutoFightAllowedHere() const;

  // The fight requests of a click on a player, each acting only in its own mouse mode and
  // situation, so that at most one of them sends.
  void RequestPK();
  void RequestJoin();
  void RequestWatch();
  void RequestPKPlayer();
  void RequestSiegePK();
  void RequestEventPK();
  // The requests of a click on a near map NPC.
  void RequestPKGeneral();
  void RequestJoinMapNpc();
  // The NPC and object menus' requests, with an index into NpcHumans or ObjectHumans.
  void RequestFightNpc(int32_t index);
  void RequestJoinNpcFight(int32_t index);
  void RequestWatchNpcFight(int32_t index);
  void RequestWatchObjectFight(int32_t index);
  void RequestJoinObjectFight(int32_t index);

  // Set while the player chooses the target of a command.
  uint8_t ChoosingTarget = 0;

 private:
  // An NPC or object character's fight joined (or watched), refused while guarding the watch tower.
  void RequestCharacterFight(uint8_t kind, int32_t id, int32_t index, bool join);
  void SetFighterRef(TFighterRef& ref, int32_t place);
  // The cursor's fighter becomes the clicked one; the fighter to run the click on, if any.
  TFightHum* TakeCursorFighter();
  // The own record of 11/250, with its mode, cursor and hold.
  void PlaceOwnRecord(TCombatantRecord& r);
  // Any other record of 11/250, or a record of 11/5 (joining: with the entry run).
  void PlaceRecord(TCombatantRecord& r, bool joining);
  // 11/0 for the own character: the bars leave the fight; a watcher's field closes.
  void EndOwnFight();
  void Revive(TFightHum& f);
};

extern TFightManage* FightManage;
