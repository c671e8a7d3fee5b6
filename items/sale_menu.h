#pragma once
// THx_SaleMenu: the sale window (global Hx_SaleMenu, made by the start-up
// loader).
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server message
// changes.
class THx_SaleMenu : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevWebSale(const std::string&) {}
};

extern THx_SaleMenu* Hx_SaleMenu;
