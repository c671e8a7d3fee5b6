#pragma once
// TQe_GameSystem (global Qe_GameSystem, made by the start-up loader): the menu bar's system
// pop-up: volume, log out, leave the game, close.
#include <array>

#include "hud/game_form_root.h"

class TPx_Button;

class TQe_GameSystem : public TQe_GameFormRoot {
 public:
  TQe_GameSystem();
  std::array<TPx_Button*, 4> Buttons{};
};

extern TQe_GameSystem* Qe_GameSystem;
