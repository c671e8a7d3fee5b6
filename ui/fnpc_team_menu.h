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
  // In join mode the NPC's index in MapNpcs.
  int32_t TargetIndex = 0;
  // Set while the menu is open; the main window ignores world clicks meanwhile.
  bool IsOpen = false;
  // Not built yet: the buttons and the prompt of the join question; the menu keeps the NPC's
  // index and opens.
  void OpenForJoin(int32_t npcIndex) {
    TargetIndex = npcIndex;
    Show();
    IsOpen = true;
  }
};

extern THx_FNpcTeamMenu* Hx_FNpcTeamMenu;
