#pragma once
// THx_SaleMenu: the sale window (global Hx_SaleMenu, made by the start-up
// loader).
#include <string>

#include "ui/form.h"

class THx_SaleMenu : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevWebSale(const std::string&) {}
};

extern THx_SaleMenu* Hx_SaleMenu;
