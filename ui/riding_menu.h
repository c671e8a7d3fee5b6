#pragma once
// THx_RidingMenu: riding dialog (global Hx_RidingMenu, made by the start-up loader).
#include <cstdint>

#include "ui/form.h"

class THuman;

// Not built yet: the window's own controls, drawing and requests.
class THx_RidingMenu : public TPx_Form {
 public:
  uint8_t RideSlot = 0;  // the follower slot of the mount to ride
  // A click on one of the local player's mounts asks whether to ride it.
  // Not built yet: the mount as the question's speaker.
  void AskRide(uint8_t slot, const THuman& mount);
  // Not built yet: the ride request 15/4; the menu only hides.
  void Ride() { Hide(); }
};

extern THx_RidingMenu* Hx_RidingMenu;
