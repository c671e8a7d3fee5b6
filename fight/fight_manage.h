#pragma once
// The fight controller TFightManage (global FightManage), the damage
// calculator TCalculator (global Calculator) and the running fight field
// TFightField (global FightField, null outside a fight).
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
};

extern TCalculator* Calculator;
extern TFightManage* FightManage;
extern TFightField* FightField;
