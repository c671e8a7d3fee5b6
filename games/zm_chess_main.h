#pragma once
// TOy_ZMChessMain: the chess-piece card game (kind 3), made by the mini-game
// manager while the game runs and kept in Oy_ZMChessMain.
#include <cstdint>
#include <string>

#include "platform/types.h"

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
  // Not built yet: the frame step, the table's drawing and its overlay, and the mouse on the
  // table; nothing changes or is drawn.
  void Update() {}
  void Draw() {}
  void DrawOver() {}
  void Click() {}
  void MouseDown(TMouseButton, TShiftState, int32_t, int32_t) {}
  void MouseUp(TMouseButton, TShiftState, int32_t, int32_t) {}
  void MouseMove(TShiftState, int32_t, int32_t) {}
};

extern TOy_ZMChessMain* Oy_ZMChessMain;
