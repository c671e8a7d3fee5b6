// The drawing machine's one button.
#include "games/lotto_machine_main.h"

TLottoMachineMain* LottoMachineMain = nullptr;

TLottoMachineMain::TLottoMachineMain() : TLottoScreenForm("LottoMachineMain") {
  SetupLottoButton(*this, ExitButton, "Btn_Lexit", 680, 480);
  // The click only sends the leave request; it does not hide this window.
  ExitButton.OnLeftUp = LottoLeaveRequest;
}
