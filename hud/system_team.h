#pragma once
// THx_SystemTeam (global Hx_SystemTeam, made by the start-up loader): the party pop-up: join a
// party, leave it, dismiss it, close.
#include <array>

#include "ui/form.h"

class TPx_Button;

class THx_SystemTeam : public TPx_Form {
 public:
  THx_SystemTeam();
  // Join, leave, dismiss, close.
  std::array<TPx_Button*, 4> Buttons{};
  // Opens the pop-up with its join entry under the mouse.
  void PopupAtMouse();
};

extern THx_SystemTeam* Hx_SystemTeam;
