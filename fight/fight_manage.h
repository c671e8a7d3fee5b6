#pragma once
// The fight controller TFightManage (global FightManage), the damage
// calculator TCalculator (global Calculator) and the running fight field
// TFightField (global FightField, null outside a fight).
#include <cstdint>

class TCalculator {};

class TFightManage {
 public:
  int32_t ClickedFighter = -1;
  int32_t CursorFighter = -1;
  void SetClickedFighter(int32_t index) { ClickedFighter = index; }
  void SetCursorFighter(int32_t index) { CursorFighter = index; }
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
