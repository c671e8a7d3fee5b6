#pragma once
// TSBDManager: the three-dice game (kind 2), made by the mini-game manager
// while the game runs and kept in SBDManager.
#include <cstdint>
#include <string>

#include "games/base_sport.h"

// Not built yet: the game's rounds and drawing; its server messages change nothing.
class TSBDManager : public TBaseSport {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevSide(const std::string&) {}
  void RevDice(const std::string&) {}
  void RevPhase(const std::string&) {}
  // Not built yet: the stake, which request 59/1 carries.
  int32_t BetAmount = 0;
  // Not built yet: the frame step and the table's drawing; nothing changes or is drawn.
  void Update() {}
  void Draw() {}
  void DrawOver() {}
};

extern TSBDManager* SBDManager;
