#pragma once
// THx_BeeMenu: yes/no confirm box for stopping productions, works and the automatic walk (questions
// picked by its Ask* methods) (global Hx_BeeMenu, made by the start-up loader).
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class THx_BeeMenu : public TPx_Form {
 public:
  // Not built yet: the questions themselves; none is asked.
  void AskStopProduction() {}
  void AskStopBuilding() {}
  void AskStopFeather() {}
  void AskStopGrill() {}
  void AskCancelAction() {}
  void AskCancelAutoWalk() {}
  // Not built yet: the question of buying one piece of a stall's goods, whose yes buys it
  // (THx_BuyVenderMenu::SendBuy(1)); the item asked about is kept and nothing is shown.
  void AskBuyOne(uint16_t itemId) { AskedItem = itemId; }
  uint16_t AskedItem = 0;
};

extern THx_BeeMenu* Hx_BeeMenu;
