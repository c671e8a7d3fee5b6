#pragma once
// THx_ThrowMoenyMenu: the amount dialog of throwing money on the ground
// (global Hx_ThrowMoenyMenu, made by the start-up loader). Its amount opens
// at 10, its arrows step it, and OK throws 10 or more (23/16). The bet
// dialogs of the mini-games keep its layout and arrows.
#include <cstdint>

#include "ui/form.h"

class TPx_Editor;
class TPx_FixedButton;

class THx_ThrowMoenyMenu : public TPx_Form {
 public:
  THx_ThrowMoenyMenu();

  TPx_Editor* AmountEditor = nullptr;
  TPx_FixedButton* OkButton = nullptr;
  TPx_FixedButton* CancelButton = nullptr;
  TPx_FixedButton* UpArrow = nullptr;
  TPx_FixedButton* DownArrow = nullptr;
  uint32_t Amount = 0;  // the amount 23/16 carries

  void Show() override;
  void UpClick();
  void DownClick();
  void OkClick();
};

extern THx_ThrowMoenyMenu* Hx_ThrowMoenyMenu;
