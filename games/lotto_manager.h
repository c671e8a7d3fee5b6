#pragma once
// TLottoManager: the lotto betting screen (kind 4), made by the mini-game manager while the game
// runs and kept in LottoManager. The player picks five numbers on the board of 42 balls and
// bets; the server lists the bets of the period and the pool amount at the top.
#include <array>
#include <cstdint>
#include <string>

#include "games/base_sport.h"
#include "games/lotto_bets.h"
#include "platform/clock.h"

// The betting board: ten columns and five rows of 40-pixel cells, numbers 1..42 row by row.
constexpr int32_t LottoBoardLeft = 120;
constexpr int32_t LottoBoardTop = 180;
constexpr int32_t LottoCell = 40;
// The least carried money a bet asks for, and the bets a period holds.
constexpr int32_t LottoBetPrice = 100;

class TLottoManager : public TBaseSport {
 public:
  TLottoManager();
  ~TLottoManager() override;

  TLottoBets Bets{};
  uint8_t BetCount = 0;
  uint8_t PrizeState = 0;  // 2: a prize of an earlier period is still to be claimed
  // The five numbers chosen on the board (0: an empty slot), which request 61/1 carries.
  std::array<uint8_t, 5> Chosen{};
  uint8_t ChosenCount = 0;
  int32_t TableIndex = -1;
  TLottoBalls BallIndex{};
  std::array<int32_t, 10> DigitIndex{};  // "LNum" + digit
  std::array<int32_t, 4> WordIndex{};    // "LWord0" + 1..3, entry 0 unused
  int32_t BackIndex = -1;
  TDateTime BlinkStamp = 0;
  uint8_t BlinkWord = 2;
  int32_t PoolAmount = 0;
  // The board cell under the mouse, column 1..10 and row 1..5; 0 and 0 over no cell.
  int32_t HoverColumn = 0;
  int32_t HoverRow = 0;
  int32_t HoverX = 0;  // the mouse inside that cell
  int32_t HoverY = 0;

  // The cell under the mouse; a point on a transparent pixel of its ball is on no ball.
  void MouseMove(TShiftState shift, int32_t x, int32_t y) override;
  // The left button picks or drops the number of the cell under the mouse.
  void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y) override;
  // A number 1..42 into the first empty slot, or out of its slot when it is chosen already.
  void ToggleNumber(int32_t n);
  // Five different numbers at random, slot by slot.
  void PickRandom();
  void ClearChosen();
  // The bet button: the first refusal that holds is shown, else the five numbers go out.
  void Bet();
  void PlaceBet();
  void Update() {}
  void Draw();
  // 61/1: one bet record of the period.
  void RevBetRecord(const std::string& data);
  // 61/2: the pool amount shown at the top.
  void RevPoolAmount(const std::string& data);
  // 61/3: the server's answer to the bet.
  void RevBetResult(const std::string& data);

 private:
  bool IsChosen(int32_t n) const;
  void DrawPool() const;
};

extern TLottoManager* LottoManager;
