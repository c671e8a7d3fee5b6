#pragma once
// TShiBaDoMain: the three-dice game's window (global ShiBaDoMain, made by the start-up loader):
// the rules, leave, dice and stake buttons and the three amount boxes (the last game's win or
// loss, the stake, the carried money) over the game's full-screen picture.
#include <array>
#include <cstdint>

#include "ui/button.h"
#include "ui/form.h"

class TShiBaDoMain : public TPx_Form {
 public:
  TShiBaDoMain();

  TPx_FixedButton ReadmeButton;
  TPx_FixedButton QuitButton;
  TPx_FixedButton DiceButton;
  TPx_FixedButton StakeButton;
  std::array<int32_t, 5> PriceIndex{-1, -1, -1, -1, -1};  // Icon_Price1..4
  int32_t PanelIndex = -1;

  void Show() override;
  void Draw() override;
};

extern TShiBaDoMain* ShiBaDoMain;
