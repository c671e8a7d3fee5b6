#pragma once
// TOy_ZMChessWait: waiting-for-players window (global Oy_ZMChessWait, made by the start-up loader):
// how many players the table still lacks, with running dots, and a button to leave the game.
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "ui/button.h"
#include "ui/form.h"

class TOy_ZMChessWait : public TPx_Form {
 public:
  TOy_ZMChessWait();
  TPx_FixedButton QuitButton;  // "btn_QuitGame"
  std::string Text;            // the text drawn last
  uint8_t Dots = 0;            // 0..3
  TDateTime DotStamp = 0;

  void Show() override;
  void Draw() override;
  // The text for the players seated now, without the dots.
  static std::string WaitingText(int32_t seated);
};

extern TOy_ZMChessWait* Oy_ZMChessWait;
