#pragma once
// TKo_DebugMenu: GM/debug command panel (global Ko_DebugMenu, made by the start-up loader).
#include "ui/form.h"

class TPx_Button;
class TPx_FixedButton;

// Not built yet: the panel's other buttons, its two editors and its skin button; it has its
// close button and the buttons of the two staff windows.
class TKo_DebugMenu : public TPx_Form {
 public:
  TKo_DebugMenu();

  TPx_FixedButton* CloseButton = nullptr;
  TPx_Button* MarkButton = nullptr;   // toggles the mark test window
  TPx_Button* MoneyButton = nullptr;  // toggles the money test window

  void MarkClick();
  void MoneyClick();
};

extern TKo_DebugMenu* Ko_DebugMenu;
