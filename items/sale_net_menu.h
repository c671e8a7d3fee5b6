#pragma once
// THx_SaleNetMenu: the network sale list (global Hx_SaleNetMenu, made by the
// start-up loader).
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server message
// changes.
class THx_SaleNetMenu : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevList(const std::string&) {}
};

extern THx_SaleNetMenu* Hx_SaleNetMenu;
