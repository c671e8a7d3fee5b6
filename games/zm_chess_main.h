#pragma once
// TOy_ZMChessMain: the chess-piece card game (kind 3), made by the mini-game
// manager while the game runs and kept in Oy_ZMChessMain.
#include <cstdint>
#include <string>

// Not built yet: the game's rounds and drawing; its server messages change nothing, and it keeps
// only the stake.
class TOy_ZMChessMain {
 public:
  // What a seat at this table stakes.
  int32_t Stake = 0;
  // Not built yet: what the game composes for request 60/1.
  std::string RequestText;
  // Server messages, each handed the whole body; none changes anything yet.
  void RevPlayers(const std::string&) {}
  void RevSeat(const std::string&) {}
  void RevGame(const std::string&) {}
  void RevRegister(const std::string&) {}
};

extern TOy_ZMChessMain* Oy_ZMChessMain;
