#pragma once
// THx_BuyVenderMenu: buying from another player's stall (global
// Hx_BuyVenderMenu, made by the start-up loader).
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server message
// changes.
class THx_BuyVenderMenu : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevStallList(const std::string&) {}
};

extern THx_BuyVenderMenu* Hx_BuyVenderMenu;
