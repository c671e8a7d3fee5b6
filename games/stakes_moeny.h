#pragma once
// TStakesMoeny: the three-dice stake dialog (global StakesMoeny, made by the start-up loader):
// the amount dialog of throwing money, opening at 100, whose OK takes 100..10000 gold within the
// carried money as the game's stake.
#include "items/throw_moeny_menu.h"

class TStakesMoeny : public THx_ThrowMoenyMenu {
 public:
  TStakesMoeny();

  void Show() override;
  void OnStakeOk();
};

extern TStakesMoeny* StakesMoeny;
