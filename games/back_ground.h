#pragma once
// TOy_BackGround: the big/small dice table window (global Oy_BackGround, made by the start-up
// loader): the rules and leave buttons, the stake button, the big and small areas and the three
// counters (the payout, the stake and the carried money) over the game's full-screen picture.
#include <array>
#include <cstdint>

#include "ui/button.h"
#include "ui/form.h"

class TOy_BackGround : public TPx_Form {
 public:
  TOy_BackGround();

  TPx_FixedButton ReadmeButton;
  TPx_FixedButton QuitButton;
  TPx_FixedButton StakeButton;
  TPx_FixedButton BigButton;
  TPx_FixedButton SmallButton;
  int32_t PanelIndex = -1;
  std::array<int32_t, 5> LabelIndex{-1, -1, -1, -1, -1};  // 1..4

  void Show() override;
  void Draw() override;
  // The left edge of counter i (1..3) on the current screen.
  static int32_t CounterX(int32_t i);
  static int32_t CounterY();

 private:
  void ChooseSide(uint8_t side);
};

extern TOy_BackGround* Oy_BackGround;
