#pragma once
// THx_MoneyMenu: the money window (global Hx_MoneyMenu, made by the start-up
// loader). It shows the money carried and gathers the money and trade
// functions behind its buttons: throwing money, trading generals or things
// with a clicked player, the own stall, the point shop and the slot game.
// Each button refuses on the message panel where the place or the player's
// state forbids it.
#include "ui/form.h"

class TPx_FixedButton;

class THx_MoneyMenu : public TPx_Form {
 public:
  THx_MoneyMenu();

  TPx_FixedButton* ThrowButton = nullptr;
  TPx_FixedButton* TradeGeneralsButton = nullptr;
  TPx_FixedButton* TradeThingsButton = nullptr;
  // Shown while the player knows the trading technique.
  TPx_FixedButton* StallButton = nullptr;
  TPx_FixedButton* PointShopButton = nullptr;
  TPx_FixedButton* SlotButton = nullptr;
  TPx_FixedButton* CloseButton = nullptr;
  TPx_FixedButton* CloseSmall = nullptr;

  void Show() override;
  void Draw() override;

  void ThrowClick();
  void TradeGeneralsClick();
  void TradeThingsClick();
  // The stall button, and the trading technique of the skill window.
  void OpenStall();
  void PointShopClick();
  void SlotClick();
};

extern THx_MoneyMenu* Hx_MoneyMenu;
