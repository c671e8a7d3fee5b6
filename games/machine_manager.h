#pragma once
// TMachineManager: the lotto drawing machine (kind 6), made by the mini-game
// manager while the game runs and kept in MachineManager.
#include <string>

// Not built yet: the game's rounds and drawing; its server messages change nothing.
class TMachineManager {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevTicket(const std::string&) {}
  void RevPrize(const std::string&) {}
  void RevDraw(const std::string&) {}
  // Not built yet: the frame step and the machine's drawing; nothing changes or is drawn.
  void Update() {}
  void Draw() {}
};

extern TMachineManager* MachineManager;
