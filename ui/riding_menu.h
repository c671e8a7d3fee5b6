#pragma once
// THx_RidingMenu: the ride question (global Hx_RidingMenu, made by the
// start-up loader). It holds the follower slot of the mount to ride; its own
// window is never shown, the question is asked through Px_AskPanel.
#include <cstdint>

#include "ui/form.h"

class TPx_Button;
class TPx_Editor;
class THuman;

class THx_RidingMenu : public TPx_Form {
 public:
  THx_RidingMenu();

  TPx_Editor* Prompt;        // child
  TPx_Button* RideButton;    // child
  TPx_Button* CancelButton;  // child
  uint8_t RideSlot = 0;      // the follower slot of the mount to ride

  // A click on one of the local player's mounts: the mount asks whether to ride it.
  void AskRide(uint8_t slot, const THuman& mount);
  // Request 15/4 with the id of the follower in RideSlot.
  void Ride();
};

extern THx_RidingMenu* Hx_RidingMenu;
