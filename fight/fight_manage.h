#pragma once
// The fight controller TFightManage (global FightManage), the damage
// calculator TCalculator (global Calculator) and the running fight field
// TFightField (global FightField, null outside a fight).
#include <array>
#include <cstdint>
#include <string>

class TCalculator {};

class TFightManage {
 public:
  int32_t ClickedFighter = -1;
  int32_t CursorFighter = -1;
  void SetClickedFighter(int32_t index) { ClickedFighter = index; }
  void SetCursorFighter(int32_t index) { CursorFighter = index; }
  // Server messages, each handed the whole body; none changes anything yet.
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

class TFightField {
 public:
  // While on, the frozen background shakes and the fighters move with it.
  uint8_t ShakeSwitch = 0;
  int32_t ShakeX = 0;
  int32_t ShakeY = 0;
  void Update() {}
  void Draw() {}
  void DrawEntryTransition(int32_t) {}
  void DrawFighterOverlays() {}
  void DrawCursorFighterInfo() {}
  // Set while the fighters' commands are chosen automatically.
  bool AutoCommand = false;
  // A new turn's command phase; the countdown and menus are not built yet.
  bool InCommandPhase = false;
  void StartCommandPhase() { InCommandPhase = true; }
  void EndCommandPhase() { InCommandPhase = false; }
  // The place of the own fighter that receives the player's command (-1: none), and each
  // place's command state (4: waiting for the player's command).
  int8_t CommandedFighter = -1;
  std::array<uint8_t, 21> CommandStates{};
  // Message 32/1 in a fight: the fighter of the id shows an emotion.
  void RevEmotion(const std::string&) {}
};

extern TCalculator* Calculator;
extern TFightManage* FightManage;
extern TFightField* FightField;
