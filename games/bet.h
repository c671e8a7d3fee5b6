#pragma once
// TOy_Bet: the big/small stake dialog (global Oy_Bet, made by the start-up loader): the amount
// dialog of throwing money with its arrows stepping by 10 up to the carried money, and OK taking
// the stake for the throw.
#include <cstdint>

#include "items/throw_moeny_menu.h"

class TOy_Bet : public THx_ThrowMoenyMenu {
 public:
  TOy_Bet();

  uint16_t Step = 10;
  int32_t LastStake = 0;

  void Show() override;
  void Up();
  void Down();
  void Ok();
  void Cancel();
};

extern TOy_Bet* Oy_Bet;
