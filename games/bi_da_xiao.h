#pragma once
// TOy_BiDaXiao: the big/small dice game (kind 1), made by the mini-game
// manager while the game runs and kept in Oy_BiDaXiao.
#include <string>

// Not built yet: the game's rounds and drawing; its server messages change nothing.
class TOy_BiDaXiao {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevDice(const std::string&) {}
};

extern TOy_BiDaXiao* Oy_BiDaXiao;
