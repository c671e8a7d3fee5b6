#pragma once
// THx_SaleNetMenu: the network sale list (global Hx_SaleNetMenu, made by the
// start-up loader).
#include <string>

#include "ui/form.h"

class THx_SaleNetMenu : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevList(const std::string&) {}
};

extern THx_SaleNetMenu* Hx_SaleNetMenu;
