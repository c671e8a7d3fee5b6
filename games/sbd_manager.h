#pragma once
// TSBDManager: the three-dice game (kind 2) against the banker, made by the mini-game manager
// while the game runs and kept in SBDManager. The player stakes 100..10000 gold and rolls; the
// server decides every roll (59/2), whose turn it is (59/1) and the outcome (59/3); the screen
// animates the dice, shows the stake as gold, the player's dice while the banker rolls and the
// win or loss banner.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "games/base_sport.h"
#include "platform/types.h"

class TLight;

class TSBDManager : public TBaseSport {
 public:
  TSBDManager();
  ~TSBDManager() override;

  // One side of the table: 1 the banker, 2 the player.
  struct TSide {
    std::array<int32_t, 3> Dice{};  // 1..6
    // 0 no score yet (roll again), 1..6 a score, 7 a triple.
    int32_t ResultCode = 0;
  };

  int32_t BackIndex = -1;
  std::array<int32_t, 3> GoldIndex{-1, -1, -1};  // GdMoney3, GdMoney4, GdMoney5
  int32_t FaceIndex = -1;
  uint8_t Result = 0;  // 0 none, 1 lost, 2 won, 3 won with a triple
  int32_t Winnings = 0;
  int32_t Stake = 0;
  int32_t Money = 0;
  bool Playing = false;
  std::array<std::unique_ptr<TLight>, 3> DiceEffects;
  std::array<uint8_t, 3> DiceStage{};
  std::array<TSide, 3> Sides{};  // 1..2
  uint8_t Turn = 2;
  uint8_t LastTurn = 2;
  std::array<int32_t, 3> DiceX{415, 390, 440};
  std::array<int32_t, 3> DiceY{268, 303, 310};
  bool ShowPlayerDice = false;
  double BannerScale = 0;
  uint8_t JitterRange = 40;

  void Update();
  void Draw();
  void DrawOver() {}
  // 59/1: whose roll the next dice message carries.
  void RevTurn(const std::string& data);
  // 59/2: the dice of the side whose turn it is, and its result code.
  void RevDice(const std::string& data);
  // 59/3: the outcome of the game.
  void RevOutcome(const std::string& data);
  // The dice button: the stake goes to the server (59/1) unless a test refuses it.
  void Roll();

  // v moved by up to range - 1 pixels either way.
  static int32_t Jitter(int32_t v, int32_t range);
  // The gold shown for a stake: which pile (0 GdMoney3, 1 GdMoney4, 2 GdMoney5) at which point.
  struct TPile {
    size_t Gold;
    TPoint At;
  };
  static std::vector<TPile> GoldPiles(int32_t stake);

 private:
  void StartDie(size_t die, uint32_t interval, uint8_t first, int32_t x, int32_t y, uint16_t drop);
  void DrawDie(size_t die);
  void DrawPlayerDice() const;
  void DrawBanner();
};

extern TSBDManager* SBDManager;
