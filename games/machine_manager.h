#pragma once
// TMachineManager: the lotto drawing machine (kind 6), made by the mini-game manager while the
// game runs and kept in MachineManager. The six winning numbers roll out of the animated machine
// one after the other; the player's bets of the period show their matches once all six are out,
// beside the period's prize table.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "games/lotto_bets.h"
#include "platform/clock.h"

class TLight;

struct TLottoPrize {
  int32_t Winners = 0;
  int32_t Amount = 0;
  int32_t Share = 0;
};

class TMachineManager {
 public:
  TMachineManager();
  virtual ~TMachineManager();
  TMachineManager(const TMachineManager&) = delete;
  TMachineManager& operator=(const TMachineManager&) = delete;

  TLottoBets Bets{};
  uint8_t BetCount = 0;
  int32_t PrizeTotal = 0;
  std::array<TLottoPrize, 5> Prizes{};  // classes 1..5
  std::array<uint8_t, 6> Drawn{};       // slots 1..5 the winning numbers, 6 the special one
  int32_t BackIndex = -1;
  TLottoBalls BallIndex{};
  int32_t MachineIndex = -1;
  std::array<int32_t, 3> TableIndex{-1, -1, -1};  // "LTable0" + 1..2, entry 0 unused
  int32_t MachineFrame = 1;
  TDateTime MachineStamp = 0;
  int32_t MachineInterval = 30;
  std::unique_ptr<TLight> BallEffect;
  // The running ball's step: 0 idle, 1..5 its moves and bursts, 6 shown.
  uint8_t EffectState = 0;
  bool ShowDrawn = false;
  uint8_t ShownCount = 0;
  TDateTime ShownStamp = 0;

  void Update() {}
  void Draw();
  // 61/7: one bet record of the period.
  void RevBetRecord(const std::string& data);
  // 61/8: the winners and the amount of one prize class.
  void RevPrize(const std::string& data);
  // 61/9: the six numbers drawn; the balls start rolling out.
  void RevDrawnNumbers(const std::string& data);
  void StartBall();

 private:
  void StepMachine();
  void StepBall();
  void DrawPrizes() const;
  uint8_t DigitsOf(uint8_t n) const;
};

extern TMachineManager* MachineManager;
