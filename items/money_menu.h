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
};

extern THx_MoneyMenu* Hx_MoneyMenu;
