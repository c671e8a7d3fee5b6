#pragma once
// TUb_ChgName: the character rename window (global Ub_ChgName, made by the
// start-up loader). In its login mode it opens before the player enters the
// world, for a character whose name must change first.
#include <cstdint>
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server message
// changes; it keeps its login mode.
class TUb_ChgName : public TPx_Form {
 public:
  uint8_t LoginMode = 0;
  // The rename item's bag slot, and the warrior's follower slot when the warrior is renamed (0
  // the player).
  uint8_t ItemSlot = 0;
  uint8_t WarriorSlot = 0;
  // Not built yet: the new name typed, which requests 67/1 and 67/2 carry.
  std::string NewName;
  // Server messages, each handed the whole body; none changes anything yet.
  void RevResult(const std::string&) {}
};

extern TUb_ChgName* Ub_ChgName;
