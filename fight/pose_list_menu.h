#pragma once
// THx_PoseListMenu: test list of fighter poses (global Hx_PoseListMenu, made by the start-up
// loader): puts the test fighter of the running fight into one of 14 poses.
#include <cstdint>

#include "ui/button.h"
#include "ui/form.h"

class THx_PoseListMenu : public TPx_Form {
 public:
  THx_PoseListMenu();

  TPx_FixedButton CloseButton;

  void PoseClick(uint8_t action);
};

extern THx_PoseListMenu* Hx_PoseListMenu;
