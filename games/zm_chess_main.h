#pragma once
// TOy_ZMChessMain: the chess-piece card game (kind 3), made by the mini-game
// manager while the game runs and kept in Oy_ZMChessMain. The server seats
// up to four players, deals, keeps the pile and decides every move and
// result; the game follows its messages, offers the player the actions the
// rules allow, sends the one chosen, counts the turn down and keeps the bill
// until the player collects it.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/types.h"

class TOy_ZMChessPlayer;

class TOy_ZMChessMain {
 public:
  TOy_ZMChessMain();
  ~TOy_ZMChessMain();
  TOy_ZMChessMain(const TOy_ZMChessMain&) = delete;
  TOy_ZMChessMain& operator=(const TOy_ZMChessMain&) = delete;

  struct TEffect {
    uint8_t Kind = 0;  // 0 free; 1 start, 2 winner of a picked piece, 3 payer, 4 drawn, 5 winner
                       // by a discard
    uint8_t Seat = 0;
    TDateTime Start = 0;   // 0: queued, not started
    int32_t Duration = 0;  // ms
  };

  uint8_t State = 0;  // 1..9, the state last received
  TDateTime TurnStamp = 0;
  int32_t Countdown = 0;  // seconds left for the own action; below 0 none shown
  uint8_t PileCount = 32;
  uint8_t DiscardCount = 0;
  uint8_t TurnSeat = 0;
  std::unique_ptr<TOy_ZMChessPlayer> Player;
  uint8_t BankerSeat = 0;
  TDateTime AnimStamp = 0;
  uint8_t TurnLight = 0;  // 1..4 while State is 3
  uint8_t PrevTurnSeat = 0;
  std::string Request;  // the tail of the next 60/1
  int32_t Stake = 0;    // 100 or 1000, from the start message
  uint8_t StateIsNew = 0;
  TDateTime DealStamp = 0;
  uint8_t MousePressed = 0;
  uint8_t SeatedCount = 0;
  uint8_t ResultSound = 0;
  uint8_t DealSeat = 0;
  uint8_t DealtCount = 0;                                // 0..16
  std::array<uint8_t, 33> Discards{};                    // 1..32
  std::array<int32_t, 5> SeatIds{};                      // 1..4
  std::array<int32_t, 5> SeatCash{};                     // 1..4
  std::array<std::string, 5> SeatNames;                  // 1..4
  std::array<uint8_t, 5> SeatPieceCounts{};              // 1..4
  std::array<uint8_t, 5> SeatState{};                    // 0 empty, 1 seated, 2 left
  std::array<int32_t, 5> SeatWins{};                     // 1..4, not yet collected
  std::array<std::array<uint8_t, 6>, 5> SeatHands{};     // slots 0..5: 0 empty, 1 face down
  std::array<std::array<uint8_t, 4>, 5> SeatWinKinds{};  // slots 1..3
  std::array<TDateTime, 5> SeatTurnStamps{};             // 0..4
  uint8_t EffectCount = 0;
  std::array<TEffect, 8> Effects{};  // 1..7
  uint8_t Waiting = 1;
  uint8_t WonByDiscard = 0;  // a bill of this game was won with a discard

  // 60/1 the own moves, 60/2 the other players, 60/3 the game's flow, 60/4 the registration.
  void RevMyMove(const std::string& data);
  void RevSeat(const std::string& data);
  void RevGame(const std::string& data);
  void RevRegister(const std::string& data);

  void PrepareNextGame();
  void Update();
  void Draw();
  void DrawOver();
  void Click();
  void MouseDown(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  void MouseUp(TMouseButton button, TShiftState shift, int32_t x, int32_t y);
  void MouseMove(TShiftState shift, int32_t x, int32_t y);
  // The only sender of 60/1: nothing while an action is on its way.
  void SendAction(uint8_t send, uint8_t action);
  void OfferActions();
  // A click on hand piece `slot` (1..5) discards it where the rules allow.
  void DiscardClick(uint8_t slot);
  void WriteBill(uint8_t winner, uint8_t payer, int32_t page, const std::string& data);
  void WriteResultList();
  void PenaltyLine(uint8_t seat);
  // 1 own (bottom), 2 right, 3 top, 4 left.
  static int32_t RelativePosition(int32_t seat, int32_t ownSeat);
  // The table's figure takes the looks of the seat's character: the own one's, else the world's
  // record of its id, else the default looks.
  void PrepareFigure(uint8_t seat);
  // The own row of the table and the hand sprites take the own pieces.
  void CopyHand();

 private:
  uint8_t OwnSeat() const;
  bool SeatValid(int32_t seat) const { return seat >= 1 && seat <= 4; }
  // The turn passes to `next`.
  void ChangeTurn(uint8_t next);
  void HideActionButtons();
  void WithdrawActions();
  void QueueEffect(uint8_t kind, uint8_t seat, int32_t duration, bool startNow);
  void StartEffects();
  void EnterSeat(uint8_t seat, int32_t id, int32_t cash);
  std::string SeatName(uint8_t seat) const;
  void ReadCounts(const std::string& data);
  // The final hands from body offset `at`; the own one into the hand unless `allRows`.
  void ReadFinalHands(const std::string& data, size_t at, bool allRows);
  void PlayResultSound() const;
};

extern TOy_ZMChessMain* Oy_ZMChessMain;
