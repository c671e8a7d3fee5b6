#pragma once
// The running fight field (TFightField, global FightField, null outside a fight).
#include <array>
#include <cstdint>
#include <string>

#include "platform/types.h"

class THuman;

class TFightField {
 public:
  // While on, the frozen background shakes and the fighters move with it.
  uint8_t ShakeSwitch = 0;
  // The screen-shake offset of the current frame, (0, 0) while the screen is still; fighters
  // and effect lights are drawn displaced by it.
  TPoint ShakeOffset{};
  int32_t ShakeX = 0;
  int32_t ShakeY = 0;
  // Not built yet: the field's frame and drawing; nothing moves or is drawn.
  void Update() {}
  void Draw() {}
  void DrawEntryTransition(int32_t) {}
  void DrawFighterOverlays() {}
  void DrawCursorFighterInfo() {}
  // Set while the fighters' commands are chosen automatically.
  bool AutoCommand = false;
  // Not built yet: the command phase's countdown and menus; a new turn's command phase only
  // sets the flag.
  bool InCommandPhase = false;
  void StartCommandPhase() { InCommandPhase = true; }
  void EndCommandPhase() { InCommandPhase = false; }
  // Not built yet: going back to the normal attack; the command stays.
  void ResetCommand() {}
  // The place of the own fighter that receives the player's command (-1: none), and each
  // place's command state (4: waiting for the player's command).
  int8_t CommandedFighter = -1;
  std::array<uint8_t, 21> CommandStates{};
  // Not built yet: the fighters; the local player's own fighter is none.
  THuman* OwnFighter() const { return nullptr; }
  // Not built yet: the fighter's place on the field; a fighter is drawn at the height it has.
  int32_t FighterPlaceY(const THuman& fighter) const;
  // The cells of the acting and the targeted fighter, and the acting
  // fighter's chosen skill and item, as the fight commands (code 50) send them.
  std::array<uint8_t, 2> ActingCell{};
  std::array<uint8_t, 2> TargetCell{};
  uint16_t ActingSkill = 0;
  uint16_t ActingItem = 0;
  // Not built yet: message 32/1 in a fight, the fighter of the id showing an emotion; nothing
  // is shown.
  void RevEmotion(const std::string&) {}
};

extern TFightField* FightField;
