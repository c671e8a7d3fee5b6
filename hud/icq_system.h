#pragma once
// TVu_ICQSystem (global Vu_ICQSystem, made by the start-up loader): the menu bar's friend
// pop-up: two entries without actions and the one that closes it.
#include <array>

#include "hud/game_form_root.h"

class TPx_Button;

class TVu_ICQSystem : public TQe_GameFormRoot {
 public:
  TVu_ICQSystem();
  std::array<TPx_Button*, 3> Buttons{};
};

extern TVu_ICQSystem* Vu_ICQSystem;
