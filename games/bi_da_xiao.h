#pragma once
// TOy_BiDaXiao: the big/small dice game (kind 1), made by the mini-game
// manager while the game runs and kept in Oy_BiDaXiao.
#include <cstdint>
#include <string>

// Not built yet: the game's rounds and drawing; its server messages change nothing.
class TOy_BiDaXiao {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevDice(const std::string&) {}
  // Not built yet: the stake the table takes, which request 58 carries.
  uint8_t BetKind = 0;
  int32_t BetAmount = 0;
  // Not built yet: the frame step and the table's drawing; nothing changes or is drawn.
  void Update() {}
  void Draw() {}
};

extern TOy_BiDaXiao* Oy_BiDaXiao;
