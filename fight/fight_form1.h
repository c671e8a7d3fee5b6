#pragma once
// TFightForm1: test form to end a fight (win, lose, flee, stop watching) (global FightForm1, made
// by the start-up loader); its end choice goes with the fight requests 11/0 and 11/1.
#include <cstdint>

#include "ui/form.h"

class TPx_Button;
class TPx_Memo;

class TFightForm1 : public TPx_Form {
 public:
  TFightForm1();

  // 1 won, 2 lost, 3 fled; 0 until a choice is made.
  uint8_t EndChoice = 0;
  TPx_Button* WinButton = nullptr;
  TPx_Button* LoseButton = nullptr;
  TPx_Button* FleeButton = nullptr;
  TPx_Button* StopWatchingButton = nullptr;
  TPx_Memo* Question = nullptr;

 private:
  void Choose(uint8_t choice, uint8_t subCode);
};

extern TFightForm1* FightForm1;
