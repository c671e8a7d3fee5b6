#pragma once
// TLottoManager: the lotto (kind 4), made by the mini-game manager while the
// game runs and kept in LottoManager.
#include <array>
#include <cstdint>
#include <string>

#include "games/base_sport.h"

// The betting board: ten columns and five rows of 40-pixel cells, numbers 1..42 row by row.
constexpr int32_t LottoBoardLeft = 120;
constexpr int32_t LottoBoardTop = 180;
constexpr int32_t LottoCell = 40;

// Not built yet: the game's rounds and drawing; its server messages change nothing. The board
// takes the mouse.
class TLottoManager : public TBaseSport {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevTicket(const std::string&) {}
  void RevPrize(const std::string&) {}
  void RevBetResult(const std::string&) {}
  // The five numbers chosen on the board (0: an empty slot), which request 61/1 carries.
  std::array<uint8_t, 5> Numbers{};
  uint8_t ChosenCount = 0;
  // The board cell under the mouse, column 1..10 and row 1..5; 0 and 0 over no cell.
  int32_t HoverColumn = 0;
  int32_t HoverRow = 0;

  // The cell under the mouse. Not built yet: the test of the ball picture's transparent
  // pixels, which drops the hover outside the ball.
  void MouseMove(TShiftState shift, int32_t x, int32_t y) override;
  // The left button picks or drops the number of the cell under the mouse.
  void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
  // A number 1..42 into the first empty slot, or out of its slot when it is chosen already.
  void ToggleNumber(int32_t n);
  // Not built yet: the frame step and the screen's drawing; nothing changes or is drawn.
  void Update() {}
  void Draw() {}
};

extern TLottoManager* LottoManager;
