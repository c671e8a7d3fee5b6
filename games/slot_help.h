#pragma once
// TNz_SlotHelp: the slot machine's help window (global Nz_SlotHelp, made by the start-up
// loader): the lotto rules window telling how coins, prize changes and spins work.
#include "games/lotto_help.h"

class TNz_SlotHelp : public TNz_LottoHelp {
 public:
  TNz_SlotHelp();
  // The points one coin of the machine costs at the point shop.
  static constexpr int32_t CoinPoints = 69;
};

extern TNz_SlotHelp* Nz_SlotHelp;
