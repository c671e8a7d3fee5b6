#pragma once
// THx_HoleGame: the hole game window (global Hx_HoleGame, made by the start-up loader): 25
// holes in a diamond grid over a full-screen picture, the player's own figure beside them. Each
// hole dug spends a Christmas coin for a gift from the server (23/55); after 25 holes the grid
// is dealt anew; closing, or a fight, leaves the game (23/56).
#include <array>
#include <cstdint>
#include <memory>

#include "ui/button.h"
#include "ui/form.h"

class THuman;
class THx_HoleGame;

// One hole: a button until it is dug, then the opening in three frames, 200 ms apart.
class THx_Hole : public TPx_FixedButton {
 public:
  explicit THx_Hole(THx_HoleGame* game);
  bool Dug = false;
  uint8_t OpenFrame = 0;  // 0..2
  uint32_t Stamp = 0;     // the tick count of the last frame change
  int32_t OpenIcon = -1;  // "Icon_BHole", three 127 x 64 frames

  void Draw() override;
  void Show() override;
  void LeftUp(TShiftState Shift, int32_t X, int32_t Y) override;
  void MarkDug();

 private:
  THx_HoleGame* game_;
};

class THx_HoleGame : public TPx_Form {
 public:
  static constexpr int32_t HoleCount = 25;
  static constexpr uint16_t ChristmasCoin = 31097;

  THx_HoleGame();
  ~THx_HoleGame() override;

  std::array<THx_Hole*, HoleCount + 1> Holes{};  // 1..25, children
  uint8_t DugHole = 0;
  std::unique_ptr<THuman> Figure;          // the local player's copy, made at the first showing
  TPx_FixedButton* CloseButton = nullptr;  // child
  uint8_t DugCount = 0;

  void Frame(TPx_HInputDevice* Device) override;
  void Draw() override;
  // A new deal.
  void Show() override;
  void OnHoleClick(int32_t n);
  // Leaves the game at the server, then hides the window.
  void Close();
};

extern THx_HoleGame* Hx_HoleGame;
