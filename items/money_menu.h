#pragma once
// THx_MoneyMenu: money/trade hub window (global Hx_MoneyMenu, made by the start-up loader).
#include "ui/button.h"
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests; it keeps its stall button.
class THx_MoneyMenu : public TPx_Form {
 public:
  THx_MoneyMenu() {
    StallButton.Name = "btn_Stall";
    StallButton.SetVisible(false);
  }
  TPx_Button StallButton;
  // Not built yet: the stall operation (its refusals and the stall setup window); the requests
  // are only counted.
  int32_t StallAsked = 0;
  void OpenStall() { ++StallAsked; }
};

extern THx_MoneyMenu* Hx_MoneyMenu;
