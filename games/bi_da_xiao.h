#pragma once
// TOy_BiDaXiao: the big/small dice game (kind 1), made by the mini-game manager while the game
// runs and kept in Oy_BiDaXiao. The player stakes an amount on the table (Oy_BackGround) and
// chooses big or small; the server throws (58/1), the cup lifts, the total and the outcome are
// told and the result is booked in the player's money.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/clock.h"

class TLight;

class TOy_BiDaXiao {
 public:
  TOy_BiDaXiao();
  virtual ~TOy_BiDaXiao();
  TOy_BiDaXiao(const TOy_BiDaXiao&) = delete;
  TOy_BiDaXiao& operator=(const TOy_BiDaXiao&) = delete;

  uint8_t Side = 0;  // 0 none chosen, 1 big, 2 small
  uint8_t Won = 0;
  uint8_t Active = 0;
  int32_t Cash = 0;
  int32_t Bet = 0;
  int32_t Payout = 0;
  int32_t PayoutStep = 0;
  int32_t Settlement = 0;  // the last result's amount, waiting to be booked
  int32_t CupIndex = -1;
  int32_t CupX = 337;
  int32_t CupY = 0;
  int32_t BackIndex = -1;
  int32_t CoinIndex = -1;
  std::array<int32_t, 6> CoinX{};  // 1..5
  std::array<int32_t, 6> CoinY{};
  uint8_t DiceTotal = 0;
  // The step of the current throw: 0 reset, 9 cup down, 1 stake and side, 4 request, 5 cup up,
  // 6 total, 7 outcome, 12 counters, 11 leaving.
  uint8_t Stage = 0;
  uint8_t StageEntered = 0;
  uint8_t BetSent = 0;
  TDateTime StageStamp = 0;
  TDateTime StepStamp = 0;
  std::array<uint8_t, 4> DiceValues{};  // 1..3
  std::array<std::unique_ptr<TLight>, 4> Dice;
  std::array<uint8_t, 4> DicePhase{};

  virtual void Start();
  void Update();
  void Draw();
  // True when the amount may be staked; otherwise the refusal is shown.
  bool CheckBet(int32_t amount) const;
  void SendBet() const;
  // 58/1: the server's throw.
  void RevDice(const std::string& data);
  // The stake coins shown for an amount.
  static int32_t CoinsFor(int32_t amount);

 private:
  void EnterStage(uint8_t stage);
  bool TakeEntry();
  void Book();
  void RollDice();
  void StepStage();
  int32_t CupHeight() const;
};

extern TOy_BiDaXiao* Oy_BiDaXiao;
