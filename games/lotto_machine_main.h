#pragma once
// TLottoMachineMain: the leave button of the lotto drawing machine (global LottoMachineMain,
// made by the start-up loader); the machine itself is drawn by the running TMachineManager.
#include "games/lotto_main.h"
#include "ui/button.h"

class TLottoMachineMain : public TLottoScreenForm {
 public:
  TLottoMachineMain();

  TPx_FixedButton ExitButton;
};

extern TLottoMachineMain* LottoMachineMain;
