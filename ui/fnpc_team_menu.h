#pragma once
// THx_FNpcTeamMenu: the instruction menu for one general (global
// Hx_FNpcTeamMenu, made by the start-up loader): join, leave, go to fight,
// stop fighting, no. Opened from the follower list for a follower, or by a
// click on a recruitable NPC of the map for it to join.
#include <cstdint>

#include "ui/form.h"

class TPx_Button;
class TPx_Editor;

class THx_FNpcTeamMenu : public TPx_Form {
 public:
  THx_FNpcTeamMenu();

  TPx_Button* JoinButton;       // child
  TPx_Button* LeaveButton;      // child
  TPx_Button* NoButton;         // child
  TPx_Button* GoFightButton;    // child
  TPx_Button* StopFightButton;  // child
  TPx_Editor* Prompt;           // child: the one-line question
  // In join mode the NPC's index in MapNpcs; the party manager keeps the
  // player-table slot of the player it asked here as well.
  int32_t TargetIndex = 0;
  // Set while the menu is open; the main window ignores world clicks meanwhile.
  bool IsOpen = false;
  // The follower the menu was opened for.
  int32_t FollowerId = 0;

  // From the follower list: what the general in the slot should do.
  void OpenForFollower(int32_t slot);
  // A click on a recruitable NPC of the map: whether it may join.
  void OpenForJoin(int32_t npcIndex);

  // The buttons: each closes the menu first.
  void JoinClick();
  void LeaveClick();
  void GoFightClick();
  void StopFightClick();
  void NoClick();

 private:
  void Close();
};

extern THx_FNpcTeamMenu* Hx_FNpcTeamMenu;
