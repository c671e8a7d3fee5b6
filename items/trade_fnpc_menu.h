#pragma once
// THx_TradeFNpcMenu: the window in which two players trade generals (global
// Hx_TradeFNpcMenu, made by the start-up loader).
#include <cstdint>
#include <string>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests, and what its server message
// changes.
class THx_TradeFNpcMenu : public TPx_Form {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevOffer(const std::string&) {}
  // Not built yet: a trade of generals with the player of the id; nothing opens.
  void Open(int32_t) {}
};

extern THx_TradeFNpcMenu* Hx_TradeFNpcMenu;
