#include "games/lotto_machine_main.h"

TLottoMachineMain* LottoMachineMain = nullptr;
