#pragma once
// TFightForm1: test form to end a fight (win, lose, flee, stop watching) (global FightForm1, made
// by the start-up loader).
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TFightForm1 : public TPx_Form {
 public:
  // The command number the fight requests 11/0 and 11/1 send.
  uint8_t Command = 0;
};

extern TFightForm1* FightForm1;
