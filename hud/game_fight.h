#pragma once
// TQe_GameFight (global Qe_GameFight, made by the start-up loader): the menu bar's fight pop-up:
// watch a fight, join one, PK, close.
#include <array>

#include "hud/game_form_root.h"

class TPx_Button;

class TQe_GameFight : public TQe_GameFormRoot {
 public:
  TQe_GameFight();
  std::array<TPx_Button*, 4> Buttons{};
};

extern TQe_GameFight* Qe_GameFight;
