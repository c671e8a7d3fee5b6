#pragma once
// THx_ActionListMenu: test list of fighter actions (global Hx_ActionListMenu, made by the start-up
// loader): chooses the test fighter and sets its move kind and fight-state animation.
#include <cstdint>
#include <string>

#include "ui/button.h"
#include "ui/form.h"

class TPx_Editor;

// The fighter place (0..20) that the pose and action test lists act on.
extern int32_t TestFighter;

class THx_ActionListMenu : public TPx_Form {
 public:
  THx_ActionListMenu();

  TPx_FixedButton CloseButton;
  TPx_Editor* PlaceEditor = nullptr;

  void MoveModeClick(uint8_t mode);
  void PlaceClick(int32_t place);
  // Enter in the editor: a whole number of a fighter place chooses it.
  void PlaceTyped(const std::string& text);
  void FightStateClick(uint8_t state);
};

extern THx_ActionListMenu* Hx_ActionListMenu;
