#pragma once
// THx_VenderMenu: the player's own stall window (global Hx_VenderMenu, made
// by the start-up loader).
#include <cstdint>
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server messages
// change.
class THx_VenderMenu : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevSold(const std::string&) {}
  void RevStallPermit(const std::string&) {}
  // Clears the selection marks of the 25 stall cells; none is kept yet.
  void ClearMarks() {}
  // The chosen stall sign and that sign's picture.
  uint8_t SignNo = 1;
  int32_t SignPicture = -1;
};

extern THx_VenderMenu* Hx_VenderMenu;
