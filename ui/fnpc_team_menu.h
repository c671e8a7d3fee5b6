#pragma once
// THx_FNpcTeamMenu: the follower-team menu (join, leave, go to fight,
// recall) (global Hx_FNpcTeamMenu, made by the start-up loader).
#include <cstdint>

#include "ui/form.h"

class THx_FNpcTeamMenu : public TPx_Form {
 public:
  // The slot of the player table that the menu was opened on.
  int32_t ChosenSlot = 0;
  // Set while the menu waits for a click on a target; world clicks stop.
  uint8_t WaitingTarget = 0;
};

extern THx_FNpcTeamMenu* Hx_FNpcTeamMenu;
